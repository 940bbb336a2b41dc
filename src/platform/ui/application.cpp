#include "platform/ui/application.h"

#include "platform/database/connection.h"
#include "platform/ui/actions.h"
#include "platform/ui/control.h"
#include "platform/ui/look.h"
#include "platform/ui/open_lists.h"
#include "platform/ui/type_ahead.h"
#include "platform/ui/unmanaged_display.h"
#include "platform/ui/windows.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace {

/// Thrown to leave the running handler when the program halts or restarts.
struct LeaveHandler {};

Application* current_application = nullptr;
bool wait_pointer_shown = false;
const HandlerSource no_source;
/// The innermost event whose handlers run.
const HandlerSource* running_source = &no_source;

bool is_input(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

bool takes_input_while_busy(QObject& receiver)
{
    if (receiver.isWindowType()) // the event comes back for the widget that it is meant for
        return true;
    auto* widget = qobject_cast<QWidget*>(&receiver);
    if (!widget)
        return false;
    const Window* window = window_of(widget); // none for a stock dialog
    return !window || window->kind() == Window::Kind::popup;
}

/// Offers a key to the focused control and then to its window. True when the control has dealt with it.
bool route_key(QWidget& receiver, const QKeyEvent& event)
{
    // An unused key climbs to the receiver's parents; only its first stop counts.
    const QWidget* focused = receiver.window()->focusWidget();
    if (&receiver != (focused ? focused : receiver.window()) || QApplication::activePopupWidget())
        return false;
    if (ListBelow::take_key(receiver, event))
        return true;
    const Key key(event);
    const QPointer<Window> window = window_of(&receiver);
    const Control* control = control_of(&receiver);
    const bool handled = control && control->keydown(key) == 1;
    if (window && window->is_open())
        window->key(key);
    return handled || (window && !window->is_open());
}

/// Passes a key pressed with Alt on without its text, and answers true once it has. Such a key is a command and
/// never text: Qt has offered it as a shortcut to what owns its letter before it comes here, and no control may
/// type it. The key with which a keyboard types more characters (AltGr) is no Alt. Menus keep the text, by which
/// they find the item of a letter.
bool pass_on_without_text(QObject& receiver, QKeyEvent& event)
{
    if (event.type() != QEvent::KeyPress || !event.modifiers().testFlag(Qt::AltModifier) || event.text().isEmpty() ||
        !receiver.isWidgetType() || qobject_cast<QMenu*>(&receiver) || qobject_cast<QMenuBar*>(&receiver))
        return false;
    QKeyEvent command(event.type(), event.key(), event.modifiers(), event.nativeScanCode(), event.nativeVirtualKey(),
                      event.nativeModifiers(), QString(), event.isAutoRepeat(), event.count(), event.device());
    command.setTimestamp(event.timestamp());
    QApplication::sendEvent(&receiver, &command); // which offers it to the receiver's parents as well
    event.accept();
    return true;
}

/// Moves the focus on from the focused control to the next that shares the access key of an ambiguous shortcut.
/// Qt would take them in turns of its own, whatever has the focus.
bool move_among_sharers(QObject& receiver, const QEvent& event)
{
    if (event.type() != QEvent::Shortcut || !receiver.isWidgetType())
        return false;
    const auto& shortcut = static_cast<const QShortcutEvent&>(event);
    Window* window = shortcut.isAmbiguous() ? window_of(static_cast<QWidget*>(&receiver)) : nullptr;
    return window && window->focus_next_owner_of(shortcut.key());
}

/// Undoes what a window manager does to a top-level window that the program's windows cannot have.
void keep_window_as_designed(QWidget& window, const QEvent& event)
{
    switch (event.type()) {
    case QEvent::Show:
    case QEvent::WindowTitleChange:
        // Qt gives a window without a title the program's name, which a box that has no title must not show.
        if (window.windowTitle().isEmpty() && window.windowHandle())
            window.windowHandle()->setTitle(" ");
        break;
    case QEvent::WindowStateChange:
        // A window manager may offer to minimise any window. A modal one out of sight would leave its opener
        // looking ready but deaf to every key and click, so it comes back at once.
        if (window.isModal() && window.isMinimized()) {
            QMetaObject::invokeMethod(
                &window,
                [&window] {
                    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
                    window.raise();
                    window.activateWindow();
                },
                Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
}

/// How long a window that has been shown may take to reach the screen, as a busy window manager maps it.
constexpr std::chrono::milliseconds appearing_time{2000};

/// Whether a window that has been shown may still be on its way to the screen.
bool is_appearing(const QWidget* window, const QDeadlineTimer& deadline)
{
    return window && window->isVisible() && !window->isMinimized() && !deadline.hasExpired() &&
           window->windowHandle() && !window->windowHandle()->isExposed();
}

/// Names what has the focus.
SystemError place_of_focus()
{
    SystemError place;
    if (QWidget* focused = QApplication::focusWidget()) {
        place.object = focused->objectName();
        if (const Window* window = window_of(focused))
            place.window = window->class_name();
    }
    return place;
}

/// Names where a handler of `source` runs. Of an owner that is no Qt object, such as a set of rows without a grid,
/// only the event is known, and what has the focus stands for the rest.
SystemError place_of(const HandlerSource& source)
{
    SystemError place{.window = source.window(), .object = source.object()};
    const QObject* owner = source.owner();
    if (const auto* widget = qobject_cast<const QWidget*>(owner)) {
        const Window* window = window_of(const_cast<QWidget*>(widget));
        place.window = window ? window->class_name() : QString();
        place.object = widget == window ? place.window : widget->objectName();
    } else if (owner) {
        place.window = place.object = owner->objectName();
    } else if (place.window.isEmpty() && place.object.isEmpty()) {
        place = place_of_focus();
    }
    place.event = source.event();
    return place;
}

} // namespace

bool dispatch(const std::function<void()>& work, const HandlerSource& source)
{
    Application* running = current_application;
    if (!running) { // a tool without windows has nobody to show an error to
        work();
        return true;
    }
    if (running->is_ending())
        return false;
    const bool had_wait_pointer = wait_pointer_shown;
    bool completed = false;
    ++running->m_running_handlers;
    const QScopedValueRollback inside(running_source, source.is_known() ? &source : running_source);
    try {
        work();
        completed = true;
    } catch (const LeaveHandler&) {
        // tidy_up() does the rest once every handler has left.
    } catch (const std::exception& error) {
        running->report(error, *running_source);
    }
    if (!had_wait_pointer)
        Application::end_wait_pointer();
    if (--running->m_running_handlers == 0 && running->m_untidy)
        running->tidy_up_soon();
    return completed;
}

Application& application()
{
    if (!current_application)
        throw std::logic_error("windows need an Application");
    return *current_application;
}

Application::Application() : m_previous(std::exchange(current_application, this))
{
    apply_look();
    QApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(this);
    if (TypeAhead::is_needed()) {
        m_type_ahead =
            std::make_unique<TypeAhead>([this](QWidget& window) { return !m_busy || takes_input_while_busy(window); });
    }
    connect(&m_idle_timer, &QTimer::timeout, this, [this] {
        if (!m_busy) // long work is not idleness, and a window opened inside it would take no input
            idle();
    });
}

Application::~Application()
{
    m_state = State::ended;
    discard_windows();
    delete_closed_windows();
    end_wait_pointer();
    Connection::end_actions();
    current_application = m_previous;
}

int Application::run()
{
    m_owns_loop = true;
    QTimer::singleShot(0, this, [this] { start(); });
    QApplication::exec();
    return m_exit_code;
}

void Application::start()
{
    m_state = State::running;
    open();
    tidy_up_soon();
}

void Application::halt(int exit_code)
{
    m_exit_code = exit_code;
    stop(State::halting);
}

void Application::restart()
{
    stop(State::restarting);
}

void Application::stop(State state)
{
    m_state = state;
    m_untidy = true;
    set_idle_time({});
    discard_windows();
    throw LeaveHandler{};
}

void Application::leave_if_ending() const
{
    if (is_ending())
        throw LeaveHandler{};
}

void Application::report(const std::exception& error, const HandlerSource& source)
{
    if (m_reporting || !systemerror.has_handlers()) {
        qWarning("unhandled error: %s", error.what());
        return;
    }
    const QScopedValueRollback reporting(m_reporting, true);
    SystemError details = place_of(source);
    details.number = dynamic_cast<const std::logic_error*>(&error) ? 2 : 1;
    details.text = error.what();
    systemerror(details);
}

void Application::tidy_up_soon()
{
    m_untidy = true;
    QTimer::singleShot(0, this, [this] { tidy_up(); });
}

// Closed windows die only when no handler runs, since any handler may still stand in one of them.
void Application::tidy_up()
{
    if (m_running_handlers > 0 || !m_untidy)
        return;
    m_untidy = false;
    delete_closed_windows();
    if (m_state == State::restarting) {
        m_state = State::running;
        restarting();
        start();
    } else if (m_state == State::halting || (m_state == State::running && open_windows().empty())) {
        m_state = State::made;
        close();
        m_state = State::ended;
        if (m_owns_loop)
            QApplication::exit(m_exit_code);
    }
}

void Application::set_idle_time(std::chrono::seconds time)
{
    m_idle_time = std::max(time, std::chrono::seconds{0});
    wind_idle_timer();
}

void Application::wind_idle_timer()
{
    constexpr std::chrono::seconds longest_timer{std::numeric_limits<int>::max() / 1000};
    if (m_idle_time.count() > 0)
        m_idle_timer.start(std::min(m_idle_time, longest_timer));
    else
        m_idle_timer.stop();
}

void Application::show_wait_pointer()
{
    if (!std::exchange(wait_pointer_shown, true))
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void Application::end_wait_pointer()
{
    if (std::exchange(wait_pointer_shown, false))
        QApplication::restoreOverrideCursor();
}

void Application::post(QObject* owner, std::function<void()> work)
{
    // The work goes on with what the running handler does, and is reported as its part. The names are taken now,
    // since the object whose event it is may be gone by then.
    const SystemError place = running_source->is_known() ? place_of(*running_source) : SystemError();
    HandlerSource source(place.window, place.object, place.event);
    QTimer::singleShot(0, owner, [work = std::move(work), source = std::move(source)] { dispatch(work, source); });
}

void Application::keep_responsive()
{
    const QScopedValueRollback busy(m_busy, true);
    QApplication::processEvents();
}

void Application::wait_while(const std::function<bool()>& pending)
{
    const QScopedValueRollback busy(m_busy, true);
    const QDeadlineTimer deadline(appearing_time);
    while (pending() && !deadline.hasExpired()) {
        QThread::msleep(1);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void Application::wait_until_drawn(const QWidget& window)
{
    wait_while([&] { return window.windowHandle() && !window.windowHandle()->isExposed(); });
    const QScopedValueRollback busy(m_busy, true);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); // for what it paints once it is there
}

void Application::wait_until_shown_windows_drawn()
{
    wait_while([this] {
        return std::ranges::any_of(m_appearing,
                                   [](const auto& shown) { return is_appearing(shown.first, shown.second); });
    });
}

bool Application::eventFilter(QObject* receiver, QEvent* event)
{
    if (this != current_application)
        return false;
    if (receiver->isWidgetType() && static_cast<QWidget*>(receiver)->isWindow()) {
        auto& window = *static_cast<QWidget*>(receiver);
        keep_window_as_designed(window, *event);
        if (event->type() == QEvent::Show)
            fill_screen_if_unmanaged(window);
        if (event->type() == QEvent::Show && asks_for_focus(window)) {
            std::erase_if(m_appearing, [](const auto& shown) { return !is_appearing(shown.first, shown.second); });
            m_appearing.emplace_back(&window, QDeadlineTimer(appearing_time));
        }
    }
    if (is_input(*event)) {
        wind_idle_timer();
        if (m_busy && !takes_input_while_busy(*receiver))
            return true;
        if (begin_action_at(*receiver, *event))
            return true;
        if (press_at_once(*receiver, *event) || move_among_sharers(*receiver, *event))
            return true;
        if (event->type() == QEvent::KeyPress && pass_on_without_text(*receiver, *static_cast<QKeyEvent*>(event)))
            return true;
        if (event->type() == QEvent::KeyPress && receiver->isWidgetType() &&
            tab_out_of_open_list(*static_cast<QKeyEvent*>(event)))
            return true;
    }
    if (event->type() == QEvent::KeyPress && receiver->isWidgetType() &&
        close_on_alt_f4(*static_cast<QKeyEvent*>(event)))
        return true;
    return event->type() == QEvent::KeyPress && receiver->isWidgetType() &&
           route_key(*static_cast<QWidget*>(receiver), *static_cast<QKeyEvent*>(event));
}
