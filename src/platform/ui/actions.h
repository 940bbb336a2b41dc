#pragma once

#include <functional>

class QEvent;
class QObject;
class QWidget;

/// The cashier's actions. Each key or click that reaches a window of the program begins one, save the keys and clicks
/// that answer a message box: the box belongs to the action that showed it. An action is a command or only typing,
/// which is what the connection needs to know once the server is away (Connection::begin_action()).
///
/// What a window could not read is read again at the cashier's next action in that window, before the key or the
/// click reaches its control, until it has been read. Its failure was told once; reading again tells none, and what
/// the action itself asks of the server is told as ever.

/// What reading again came to.
enum class ReadAgain {
    failed, ///< still not read: it is read again at the next action
    read,   ///< read, and the window shows nothing that the cashier has not seen
    /// read, and the window now shows what it did not show before. A command ends there, so that it never acts on
    /// what the cashier has not seen: the window waits for the next one. Typing goes on.
    shown,
};

/// Reads again at the cashier's next action in the window that holds `owner`, and at each later one, until `read`
/// answers that it read or `owner` is gone. A later call for the same owner replaces the read.
void read_again_at_next_action(QWidget& owner, std::function<ReadAgain()> read);

/// True while what a window could not read is read again: a notice shown then would tell that failure once more.
bool is_reading_again();
/// While reading again, the control that the cashier's action is for: the one with the focus for a key, the one under
/// the pointer for a click. A read may leave its work to that control, when the control does the same itself.
QWidget* control_of_action();

/// Begins an action when `event` is a key or a click that reaches `receiver` for the first time. Answers true when
/// the action ends there, before its control has it, because reading again showed what the window did not show.
bool begin_action_at(QObject& receiver, const QEvent& event);
/// Begins a command that no key or click has brought, as opening a window by its name does.
void begin_command();
