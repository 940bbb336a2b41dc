#include "platform/ui/menu_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QStyleOptionMenuItem>

MenuBar::MenuBar()
{
    auto* f10 = new QShortcut(Qt::Key_F10, this);
    f10->setContext(Qt::WindowShortcut);
    connect(f10, &QShortcut::activated, this, &MenuBar::press_alt_alone);
}

bool MenuBar::event(QEvent* event)
{
    const bool holds_keys = hasFocus() && is_on_an_empty_group();
    if (holds_keys && event->type() == QEvent::Leave)
        return true; // the keys are still on the group
    if (holds_keys && event->type() == QEvent::MouseButtonPress &&
        actionAt(static_cast<QMouseEvent*>(event)->position().toPoint()) == activeAction()) {
        press_escape(); // as a second click closes a drop-down
        return true;
    }

    // A key or the pointer that moves on from a drop-down, or a click; not the pointer that passes over the bar.
    const bool is_in_use = QApplication::activePopupWidget() || event->type() == QEvent::MouseButtonPress;
    const bool handled = QMenuBar::event(event);
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
        if (is_in_use && is_on_an_empty_group() && !hasFocus())
            press_alt_alone();
        break;
    case QEvent::FocusOut:
        // Qt keeps the highlight when the keys came from a drop-down, also when a click took them elsewhere.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && is_on_an_empty_group())
            press_escape();
        break;
    default:
        break;
    }
    return handled;
}

void MenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const
{
    QMenuBar::initStyleOption(option, action);
    if (action == activeAction() && hasFocus())
        option->state |= QStyle::State_Sunken; // without which the style draws no highlight
}

bool MenuBar::is_on_an_empty_group() const
{
    return activeAction() && !activeAction()->menu() && !QApplication::activePopupWidget();
}

void MenuBar::press_alt_alone()
{
    // Qt's bar hears Alt alone through its filter on the window. The press carries no modifier, as one from the
    // keyboard does, which QKeyEvent reports as Alt held.
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QMenuBar::eventFilter(window(), &press);
    QMenuBar::eventFilter(window(), &release);
}

void MenuBar::press_escape()
{
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QMenuBar::keyPressEvent(&escape);
}
