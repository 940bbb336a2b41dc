#include "platform/ui/control.h"

#include "platform/ui/window.h"

#include <QMouseEvent>

#include <algorithm>

namespace {

Mouse mouse_of(const QEvent& event)
{
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    return {mouse.position().toPoint(), mouse.buttons(), mouse.modifiers()};
}

Qt::MouseButton button_of(const QEvent& event)
{
    return static_cast<const QMouseEvent&>(event).button();
}

/// A menu or a drop-down list only borrows the focus.
bool is_borrowed(const QEvent& event)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    return reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

bool is_on_show(QWidget& widget)
{
    const Window* window = window_of(&widget);
    return !window || window->is_on_show();
}

} // namespace

void Control::construct_all(QWidget& parent)
{
    std::vector<Control*> controls;
    for (QWidget* child : parent.findChildren<QWidget*>()) {
        if (auto* control = dynamic_cast<Control*>(child))
            controls.push_back(control);
    }
    std::ranges::stable_sort(controls, {}, &Control::m_creation_order);
    for (const Control* control : controls)
        control->constructor();
}

void Control::raise_for(QWidget& widget, const QEvent& event)
{
    if (event.isPointerEvent() && !widget.isEnabled())
        return;
    switch (event.type()) {
    case QEvent::FocusIn:
        if (is_on_show(widget) && !std::exchange(m_has_focus, true))
            getfocus();
        break;
    case QEvent::FocusOut:
        if (!is_borrowed(event) && std::exchange(m_has_focus, false) && is_on_show(widget))
            losefocus();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (button_of(event) == Qt::LeftButton)
            lbuttondown(mouse_of(event));
        else if (button_of(event) == Qt::RightButton)
            rbuttondown(mouse_of(event));
        break;
    case QEvent::MouseButtonRelease:
        if (button_of(event) == Qt::LeftButton)
            lbuttonup(mouse_of(event));
        break;
    case QEvent::MouseMove:
        mousemove(mouse_of(event));
        break;
    case QEvent::Enter:
        mouseenter();
        break;
    case QEvent::Leave:
        mouseleave();
        break;
    default:
        break;
    }
}

Control* control_of(QWidget* widget)
{
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (auto* control = dynamic_cast<Control*>(widget))
            return control;
    }
    return nullptr;
}
