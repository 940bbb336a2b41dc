#pragma once

#include "platform/ui/event.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <memory>
#include <vector>

/// An error that no handler dealt with, and where it escaped: from a handler of `event` of `object` in `window`.
/// Outside every event's handler, the window and the control that had the focus.
struct SystemError {
    int number = 0;
    QString text;
    QString window; ///< the class of the window, or the menu
    QString object; ///< the name of the control, or the menu item; the window's own class for its own event
    QString event;
};

class TypeAhead;

/// The running program: its start and end, the idle timer, and the road of keys to controls and windows.
/// The one made last is the current one.
class Application : public QObject {
public:
    Application();
    ~Application() override;

    Event<> open{this, "open"}; ///< the start-up; raised again after a restart
    Event<> restarting{this,
                       "restarting"}; ///< every window is gone; the time to reset what the next start-up expects fresh
    Event<> close{this, "close"};     ///< the program ends, by halt() or because its last window has closed
    Event<> idle{this, "idle"};       ///< no key or mouse event for the idle time
    Event<const SystemError&> systemerror{this, "systemerror"};

    /// Starts the program and runs it to its end. Answers the exit code.
    int run();
    /// Raises `open`, for a caller that runs the event loop itself.
    void start();
    bool is_ending() const { return m_state > State::running; }
    bool has_ended() const { return m_state == State::ended; }

    /// Ends the program at once, also from inside a modal window. No window is asked or told.
    [[noreturn]] void halt(int exit_code = 0);
    /// Discards every window like halt(), then starts again.
    [[noreturn]] void restart();
    /// Leaves the running handler if the program was halted or restarted while it waited.
    void leave_if_ending() const;

    /// Arms the idle timer; zero or less turns it off.
    void set_idle_time(std::chrono::seconds time);
    std::chrono::seconds idle_time() const { return m_idle_time; }

    /// Shows the wait pointer until the running handler ends or asks the operator something.
    static void show_wait_pointer();
    static void end_wait_pointer();

    /// Runs `work` as a handler of its own once the running one has returned, unless `owner` is gone by then.
    static void post(QObject* owner, std::function<void()> work);
    /// Lets windows paint, and popups take input, in the middle of long work.
    void keep_responsive();
    /// Waits a moment for a window that has just opened to reach the screen, before work that blocks.
    void wait_until_drawn(const QWidget& window);
    /// Waits a moment for the windows that have just been shown to reach the screen, before another is shown.
    /// A window asks the window manager for the focus only once it is there. A window shown before that would get
    /// the focus, lose it for a moment to the earlier one when that one's request arrives, and with it the keys
    /// pressed at it in that moment.
    void wait_until_shown_windows_drawn();
    /// True inside keep_responsive(), when no window may close.
    bool is_busy() const { return m_busy; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    enum class State { made, running, restarting, halting, ended };
    friend bool dispatch(const std::function<void()>& work, const HandlerSource& source);
    friend class Window;

    [[noreturn]] void stop(State state);
    void report(const std::exception& error, const HandlerSource& source);
    void tidy_up_soon();
    void tidy_up();
    void wind_idle_timer();
    /// Lets everything but input happen while `pending` holds, for a moment at most. Keys and clicks wait for
    /// the window that they are meant for.
    void wait_while(const std::function<bool()>& pending);

    Application* m_previous;
    State m_state = State::made;
    int m_exit_code = 0;
    int m_running_handlers = 0;
    bool m_owns_loop = false;
    bool m_reporting = false;
    bool m_busy = false;
    bool m_untidy = false;
    std::chrono::seconds m_idle_time{0};
    QTimer m_idle_timer;
    /// The windows shown lately that are to have the focus, and until when they may still reach the screen.
    std::vector<std::pair<QPointer<QWidget>, QDeadlineTimer>> m_appearing;
    std::unique_ptr<TypeAhead> m_type_ahead;
};

Application& application();
