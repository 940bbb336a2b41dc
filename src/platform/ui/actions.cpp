#include "platform/ui/actions.h"

#include "platform/database/connection.h"
#include "platform/ui/event.h"
#include "platform/ui/window.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTextEdit>
#include <QWindow>

#include <vector>

namespace {

struct PendingRead {
    QPointer<QWidget> owner;
    std::function<ReadAgain()> read;
};

bool reading_again = false;
QPointer<QWidget> action_control; ///< the control of the action that reads again, while it does

std::vector<PendingRead>& pending_reads()
{
    static std::vector<PendingRead> reads;
    return reads;
}

std::vector<PendingRead>::iterator read_of(const QWidget* owner)
{
    return std::ranges::find_if(pending_reads(),
                                [owner](const PendingRead& pending) { return pending.owner == owner; });
}

/// An entry, or the part of one that a click lands on.
bool is_text_entry(const QObject& widget)
{
    const auto is_entry = [](const QObject* entry) {
        return qobject_cast<const QLineEdit*>(entry) || qobject_cast<const QAbstractSpinBox*>(entry) ||
               qobject_cast<const QTextEdit*>(entry) || qobject_cast<const QPlainTextEdit*>(entry);
    };
    return is_entry(&widget) || is_entry(widget.parent());
}

/// A key that, in an entry, only writes, erases or moves the caret.
bool only_types(const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return !key.text().isEmpty() && key.text().at(0).isPrint();
    }
}

Connection::Action kind_of(const QObject& receiver, const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
        return is_text_entry(receiver) && only_types(static_cast<const QKeyEvent&>(event))
                   ? Connection::Action::typing
                   : Connection::Action::command;
    case QEvent::InputMethod:
        return Connection::Action::typing;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return is_text_entry(receiver) ? Connection::Action::typing : Connection::Action::command;
    default:
        return Connection::Action::command;
    }
}

bool begins_action(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Shortcut:
        return true;
    case QEvent::InputMethod:
        return !static_cast<const QInputMethodEvent&>(event).commitString().isEmpty();
    default:
        return false;
    }
}

/// Qt hands a key that a control leaves to its parent, and so on up, as the same event; a click comes to the window
/// first, and then to the control under the pointer as a copy with the same time: the same action.
bool is_handed_on(const QObject& receiver, const QEvent& event)
{
    static const QEvent* last_event = nullptr;
    static QEvent::Type last_type = QEvent::None;
    static quint64 last_time = 0;
    static QPointer<const QObject> last_receiver;
    const quint64 time = event.isInputEvent() ? static_cast<const QInputEvent&>(event).timestamp() : 0;
    bool handed_on = false;
    if (event.type() == last_type && event.type() != QEvent::KeyPress)
        handed_on = &event == last_event || (time != 0 && time == last_time);
    else if (event.type() == last_type && &event == last_event && last_receiver && &receiver != last_receiver) {
        handed_on = true;
        for (const QObject* below = last_receiver; handed_on && below != &receiver; below = below->parent())
            handed_on = below->parent() != nullptr;
    }
    last_event = &event;
    last_type = event.type();
    last_time = time;
    last_receiver = &receiver;
    return handed_on;
}

/// The control that a key or a click is for. A shortcut goes to what it stands for, so the control with the focus
/// stands for it. A click reaches the window on the screen first, which gives the focus to
/// the control under the pointer before it hands the click on.
QWidget* control_for(QObject& receiver, const QEvent& event)
{
    if (event.type() == QEvent::Shortcut) // to a menu item or a button's letter, for the window in front
        return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (receiver.isWidgetType())
        return static_cast<QWidget*>(&receiver);
    auto* window = qobject_cast<QWindow*>(&receiver);
    if (!window || (event.type() != QEvent::MouseButtonPress && event.type() != QEvent::MouseButtonDblClick))
        return nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() == window) {
            QWidget* under = top->childAt(static_cast<const QMouseEvent&>(event).position().toPoint());
            return under ? under : top;
        }
    }
    return nullptr;
}

/// Answers whether the window now shows what it did not show before.
bool read_again_in(const Window* window, QWidget* control)
{
    std::erase_if(pending_reads(), [](const PendingRead& pending) { return !pending.owner; });
    std::vector<QWidget*> owners;
    bool shown = false;
    for (const PendingRead& pending : pending_reads()) {
        if (window_of(pending.owner) == window)
            owners.push_back(pending.owner);
    }
    for (QWidget* owner : owners) {
        const auto found = read_of(owner);
        if (found == pending_reads().end())
            continue;
        const std::function<ReadAgain()> read = found->read;
        ReadAgain outcome = ReadAgain::failed;
        const QScopedValueRollback quiet(reading_again, true);
        const QScopedValueRollback for_control(action_control, QPointer(control));
        dispatch([&] { outcome = read(); });
        if (const auto still = read_of(owner); outcome != ReadAgain::failed && still != pending_reads().end())
            pending_reads().erase(still);
        shown = shown || outcome == ReadAgain::shown;
    }
    return shown;
}

} // namespace

void read_again_at_next_action(QWidget& owner, std::function<ReadAgain()> read)
{
    const auto found = read_of(&owner);
    if (found != pending_reads().end())
        found->read = std::move(read);
    else
        pending_reads().push_back({&owner, std::move(read)});
}

bool is_reading_again()
{
    return reading_again;
}

QWidget* control_of_action()
{
    return action_control;
}

bool begin_action_at(QObject& receiver, const QEvent& event)
{
    if (!begins_action(event))
        return false;
    QWidget* control = control_for(receiver, event);
    if (!control || qobject_cast<const QMessageBox*>(control->window()) || is_handed_on(receiver, event))
        return false;
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != control->window() && !modal->isAncestorOf(control))
        return false; // the window does not take it
    const Connection::Action kind = kind_of(*control, event);
    Connection::begin_action(kind);
    const Window* window = window_of(control);
    return window && read_again_in(window, control) && kind == Connection::Action::command;
}

void begin_command()
{
    Connection::begin_action(Connection::Action::command);
}
