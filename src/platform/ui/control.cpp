#include "platform/ui/control.h"

#include "platform/ui/window.h"

#include <QApplication>
#include <QMessageBox>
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

/// A message box only borrows the focus too, to give it back when it is answered. Were that a move of the focus, a
/// control that reads on `getfocus` and fails would bring its box back each time that box was answered.
bool is_lent_to_box(const QEvent& event)
{
    return static_cast<const QFocusEvent&>(event).reason() == Qt::ActiveWindowFocusReason &&
           qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

bool is_in_box(const QWidget* widget)
{
    return widget && qobject_cast<const QMessageBox*>(widget->window());
}

bool is_on_show(QWidget& widget)
{
    const Window* window = window_of(&widget);
    return !window || window->is_on_show();
}

} // namespace

QEvent::Type rows_changed_event()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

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
        if (m_has_focus && is_lent_to_box(event))
            lend_focus(widget);
        else if (!is_borrowed(event) && std::exchange(m_has_focus, false) && is_on_show(widget))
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

void Control::lend_focus(QWidget& widget)
{
    // The box may also hand the focus on to another widget, which is when this one loses it.
    QObject::disconnect(m_lent_focus);
    m_lent_focus =
        QObject::connect(qApp, &QApplication::focusChanged, &widget, [this, &widget](QWidget*, QWidget* now) {
            if (!now || is_in_box(now))
                return;
            QObject::disconnect(m_lent_focus);
            if (now != &widget && std::exchange(m_has_focus, false) && is_on_show(widget))
                losefocus();
        });
}

Control* control_of(QWidget* widget)
{
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (auto* control = dynamic_cast<Control*>(widget))
            return control;
    }
    return nullptr;
}
