#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

class QWidget;
class QWindow;

/// Brings every key, in the order typed, to the window that the program holds to have the focus when it comes to
/// the key: the topmost modal window, else the window that was shown last, or that the X focus came to last, and is
/// still on the screen. The X focus decides as soon as it comes to a window, by a click of the cashier or by the
/// window manager, unless the program has just shown a window that is still to get it.
///
/// X sends a key to the window that has the X focus, which the window manager hands out some time after a window
/// has been shown or closed. A key typed in that moment would reach the window beneath a box that has just opened,
/// where Qt drops it since the box blocks that window, or where its shortcuts would act behind the box's back; or it
/// would reach no window at all once a box has closed. Such a key, and every key after it, is held until the X focus
/// has come to the right window, and then sent again, to the program itself, addressed to that window. Keys are held
/// as well while the program is busy with long work, where they would be dropped.
/// When the window that has the X focus is hidden, the program hands the focus to the next window itself. While there
/// is none yet on the screen, as between a log-off and the login, or while all that it shows is a window that takes
/// no keys, as the splash at the start, it takes the keyboard, so that the keys typed then reach it in place of the
/// screen's root or the window manager, and holds them for the window that comes.
/// Where nobody hands out the focus, as on a desktop without a window manager, the program asks for it itself.
class TypeAhead : public QObject, public QAbstractNativeEventFilter {
public:
    /// `takes_keys` says whether a window may have a key now.
    explicit TypeAhead(std::function<bool(QWidget& window)> takes_keys);
    ~TypeAhead() override;

    /// Whether the program runs on an X server, where keys can go astray in this way.
    static bool is_needed();

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    QWidget* focus_window() const;
    /// The window shown or focused last that is still on the screen, other than `except`.
    QWidget* latest_on_screen(const QWindow* except) const;
    void take_as_latest(QWidget& window);
    /// The X focus has come to `window`.
    void came_to_focus(const QWindow& window);
    void watch(QWidget& window);
    void visibility_changed(bool visible);
    /// Takes every key of the keyboard, wherever the X focus is, until the window that is to have them has it.
    void take_keyboard();
    void give_keyboard_back();
    /// Whether Qt would send a key to `target` now, and run its shortcuts there.
    bool reaches(QWidget& target) const;
    bool take_key(void* key);
    void hold(QByteArray key, bool was_held);
    void release_held_keys();

    std::function<bool(QWidget&)> m_takes_keys;
    /// The windows shown or focused, the latest last.
    std::vector<QPointer<QWidget>> m_windows;
    /// The X window to which Qt sends the keys, as the focus changes reach it; 0 when none has the focus.
    unsigned m_key_window = 0;
    std::deque<QByteArray> m_held;
    /// How many of the held keys at the front have been sent once already.
    std::size_t m_returned = 0;
    /// How many keys sent again are still on their way: one at the most.
    std::size_t m_on_their_way = 0;
    /// Whether a key has been let through that the program has not dealt with yet.
    bool m_delivering = false;
    /// Whether the keys on their way were sent after the focus failed to come, to go wherever X sends them.
    bool m_sent_as_they_are = false;
    QDeadlineTimer m_held_since;
    /// Since when the key on its way has been.
    QDeadlineTimer m_sent_since;
    QPointer<QWidget> m_asked_to_activate;
    /// The window that the program has shown last and that has not had the X focus since.
    QPointer<QWidget> m_awaited;
    QDeadlineTimer m_awaited_since;
    /// Whether the program holds the keyboard, and since when.
    bool m_has_keyboard = false;
    QDeadlineTimer m_has_keyboard_since;
    QTimer m_release_timer;
};

/// Whether a window, as it is shown, is to have the focus.
bool asks_for_focus(const QWidget& window);

/// Presses a button at once when its shortcut is typed, and answers true for such an event. Qt would first show the
/// button down for a tenth of a second, in which the keys typed after the shortcut would reach a window that the
/// button is about to close or to cover.
bool press_at_once(QObject& receiver, const QEvent& event);
