#pragma once

#include "platform/ui/event.h"
#include "platform/ui/key.h"

#include <QWidget>

/// Where the pointer is within a control, and what is held down.
struct Mouse {
    QPoint position;
    Qt::MouseButtons buttons;
    Qt::KeyboardModifiers modifiers;
};

/// The Qt event that a control which shows rows, such as a grid, sends itself once its rows have been replaced or
/// their number has changed, for an event filter that follows them.
QEvent::Type rows_changed_event();

/// The events that every control has. A control is also the Qt widget that it stands on.
class Control {
public:
    virtual ~Control() = default;

    Event<> constructor{this, "constructor"}; ///< all controls of the window exist; its `open` comes next
    /// Neither of these two comes when a menu, a drop-down list or a message box only borrows the focus.
    Event<> getfocus{this, "getfocus"};
    Event<> losefocus{this, "losefocus"};
    Event<Key> keydown{
        this, "keydown"}; ///< the answer 1 keeps the key from the widget; the window's `key` hears it all the same
    Event<Mouse> lbuttondown{this, "lbuttondown"};
    Event<Mouse> lbuttonup{this, "lbuttonup"};
    Event<Mouse> rbuttondown{this, "rbuttondown"};
    Event<Mouse> mousemove{this, "mousemove"}; ///< without a button held only after setMouseTracking(true)
    Event<> mouseenter{this, "mouseenter"};
    Event<> mouseleave{this, "mouseleave"};

    /// Makes a control named `name` inside `parent`. Constructor events run in the order of these calls.
    template<class T, class... Args>
    static T* make(QWidget* parent, const char* name, Args&&... args)
    {
        auto* control = new T(std::forward<Args>(args)...);
        control->setParent(parent);
        control->setObjectName(name);
        control->m_creation_order = ++s_controls_made;
        return control;
    }

    /// Raises `constructor` on every control inside `parent`.
    static void construct_all(QWidget& parent);

protected:
    /// Raises the event above that stands for a Qt event of `widget`, if there is one.
    void raise_for(QWidget& widget, const QEvent& event);

private:
    /// Keeps the focus while a message box borrows it, until it comes back or goes elsewhere.
    void lend_focus(QWidget& widget);

    static inline std::int64_t s_controls_made = 0;
    std::int64_t m_creation_order = 0;
    bool m_has_focus = false;
    QMetaObject::Connection m_lent_focus; ///< watches where the focus goes after a box borrowed it
};

/// A Qt widget as a control.
template<class Widget>
class ControlOf : public Widget, public Control {
public:
    using Widget::Widget;

protected:
    bool event(QEvent* event) override
    {
        const bool handled = Widget::event(event);
        raise_for(*this, *event);
        return handled;
    }
};

/// A control made of controls.
class Composite : public ControlOf<QWidget> {
protected:
    template<class T, class... Args>
    T* add(const char* name, Args&&... args)
    {
        return make<T>(this, name, std::forward<Args>(args)...);
    }
};

/// The control that `widget` is or is a part of, if any.
Control* control_of(QWidget* widget);
