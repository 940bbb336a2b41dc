#include "platform/ui/type_ahead.h"

#include "platform/ui/x_server.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>

namespace {

/// How long held keys wait for the focus to come to their window before they go as they are.
constexpr std::chrono::milliseconds focus_patience{2000};
constexpr std::chrono::milliseconds release_interval{2};
/// How long a key sent again may take to come back: the X server returns it at once, unless its window is gone.
constexpr std::chrono::milliseconds return_patience{500};
const auto key_dealt_with = static_cast<QEvent::Type>(QEvent::registerEventType());
/// Marks an event that a client sent, such as a key sent again.
constexpr std::uint8_t sent_flag = 0x80;

QWindow* window_of_id(xcb_window_t id)
{
    const QWindowList windows = QGuiApplication::allWindows();
    const auto found = std::ranges::find_if(windows, [id](const QWindow* window) {
        return window->handle() && window->winId() == id; // winId() would make a window that has none
    });
    return found == windows.end() ? nullptr : *found;
}

QWidget* widget_of(const QWindow& window)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found =
        std::ranges::find_if(windows, [&](const QWidget* widget) { return widget->windowHandle() == &window; });
    return found == windows.end() ? nullptr : *found;
}

xcb_window_t id_of(QWidget& window)
{
    const QWindow* handle = window.window()->windowHandle();
    return handle && handle->handle() ? static_cast<xcb_window_t>(handle->winId()) : XCB_NONE;
}

/// Whether Qt holds `window` blocked by a modal window, so that it gives a modal window the focus in its place.
bool is_blocked(const QWindow& window)
{
    const QWindow* modal = QGuiApplication::modalWindow();
    // No window stands above more windows than there are.
    qsizetype steps = QGuiApplication::allWindows().size();
    for (const QWindow* own = &window; own && steps-- >= 0;
         own = own->parent() ? own->parent() : own->transientParent()) {
        if (own == modal)
            return false;
    }
    return modal != nullptr;
}

/// Whether a top-level window can hold the focus: a window or a dialog, not a drop-down or a tooltip.
bool can_hold_focus(const QWidget& window)
{
    const Qt::WindowType type = window.windowType();
    return type == Qt::Window || type == Qt::Dialog;
}

/// Whether the X focus is on `window` now, as the X server has it after every request made so far.
bool has_x_focus(xcb_connection_t* x, xcb_window_t window)
{
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr);
    const bool has_it = reply && reply->focus == window;
    std::free(reply);
    return has_it;
}

xcb_window_t root_of(xcb_connection_t* x)
{
    return xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
}

} // namespace

bool asks_for_focus(const QWidget& window)
{
    return can_hold_focus(window) && !window.testAttribute(Qt::WA_ShowWithoutActivating);
}

TypeAhead::TypeAhead(std::function<bool(QWidget& window)> takes_keys) : m_takes_keys(std::move(takes_keys))
{
    m_release_timer.setInterval(release_interval);
    connect(&m_release_timer, &QTimer::timeout, this, [this] { release_held_keys(); });
    qApp->installNativeEventFilter(this);
    qApp->installEventFilter(this);
}

TypeAhead::~TypeAhead()
{
    give_keyboard_back();
    if (qApp)
        qApp->removeNativeEventFilter(this);
}

bool TypeAhead::is_needed()
{
    return x_connection() != nullptr;
}

bool TypeAhead::event(QEvent* event)
{
    if (event->type() != key_dealt_with)
        return QObject::event(event);
    m_delivering = false;
    release_held_keys();
    return true;
}

bool TypeAhead::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::Show && receiver->isWidgetType()) {
        auto& window = *static_cast<QWidget*>(receiver);
        if (window.isWindow() && can_hold_focus(window))
            watch(window);
        // The program has chosen it; until it has had the focus, a focus that comes to another window is one that
        // was on its way before.
        if (window.isWindow() && asks_for_focus(window)) {
            take_as_latest(window);
            m_awaited = &window;
            m_awaited_since = QDeadlineTimer(focus_patience);
            // The keys held for the window that comes wait for it from now on, however long it took to come.
            m_held_since = m_has_keyboard_since = m_awaited_since;
        } else if (window.isWindow() && can_hold_focus(window) && !focus_window() && m_key_window == XCB_NONE) {
            // A window that does not take the focus, such as the splash, is all that the program shows: the keys
            // typed now are meant for it, but X would send them to no window of it.
            take_keyboard();
        }
    }
    return false;
}

void TypeAhead::take_as_latest(QWidget& window)
{
    std::erase_if(m_windows, [&window](const QPointer<QWidget>& shown) { return !shown || shown == &window; });
    m_windows.emplace_back(&window);
}

// A window that the cashier has clicked into, or that the window manager has given the focus, has the keys from
// then on, also one that does not take the focus when it is shown.
void TypeAhead::came_to_focus(const QWindow& handle)
{
    QWidget* window = widget_of(handle);
    if (!window || !can_hold_focus(*window) || !window->isVisible())
        return;
    if (m_awaited && m_awaited != window && m_awaited->isVisible() && !m_awaited_since.hasExpired())
        return;
    m_awaited = nullptr;
    take_as_latest(*window);
}

// X gives the focus of a window that goes away to the window manager's frame around it, or to no window, and keys
// typed before the window manager has given it to another window would never reach the program. So the program
// gives it to the window that is to have it next, before the window goes; or, while that window is not on the
// screen yet, takes the keyboard until it is.
void TypeAhead::watch(QWidget& window)
{
    if (QWindow* handle = window.windowHandle())
        connect(handle, &QWindow::visibleChanged, this, &TypeAhead::visibility_changed, Qt::UniqueConnection);
}

void TypeAhead::visibility_changed(bool visible)
{
    const auto* hidden = qobject_cast<const QWindow*>(sender());
    xcb_connection_t* x = x_connection();
    if (visible || !hidden || !hidden->handle() || !has_x_focus(x, static_cast<xcb_window_t>(hidden->winId())))
        return;
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* next = modal && modal->windowHandle() != hidden && modal->isVisible() ? modal : latest_on_screen(hidden);
    const xcb_window_t next_id = next ? id_of(*next) : XCB_NONE;
    if (next_id == XCB_NONE || !next->windowHandle()->isExposed())
        return take_keyboard();
    xcb_set_input_focus(x, XCB_INPUT_FOCUS_PARENT, next_id, XCB_CURRENT_TIME);
    xcb_flush(x);
}

// The keys come to the program on the root window, which no window of it is, so they are held, and sent on to the
// window that is to have them once it has the X focus.
void TypeAhead::take_keyboard()
{
    xcb_connection_t* x = x_connection();
    xcb_grab_keyboard_reply_t* reply = xcb_grab_keyboard_reply(
        x, xcb_grab_keyboard(x, 0, root_of(x), XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
    if (reply && reply->status == XCB_GRAB_STATUS_SUCCESS) {
        m_has_keyboard = true;
        m_has_keyboard_since = QDeadlineTimer(focus_patience);
        m_release_timer.start();
    }
    std::free(reply);
}

void TypeAhead::give_keyboard_back()
{
    if (!std::exchange(m_has_keyboard, false))
        return;
    if (xcb_connection_t* x = x_connection()) {
        xcb_ungrab_keyboard(x, XCB_CURRENT_TIME);
        xcb_flush(x);
    }
}

bool TypeAhead::nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/)
{
    if (type != "xcb_generic_event_t")
        return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    switch (event->response_type & ~sent_flag) {
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
        return take_key(message);
    // Qt sends keys to the window that last came to the X focus, once it has told the program so, unless a modal
    // window blocks it.
    case XCB_FOCUS_IN: {
        const auto* focus = static_cast<xcb_focus_in_event_t*>(message);
        const QWindow* window = window_of_id(focus->event);
        if (focus->detail == XCB_NOTIFY_DETAIL_POINTER || !window || is_blocked(*window))
            return false;
        m_key_window = focus->event;
        // As a grab of the keyboard begins or ends, the focus only comes back to where it was.
        if (focus->mode == XCB_NOTIFY_MODE_NORMAL || focus->mode == XCB_NOTIFY_MODE_WHILE_GRABBED)
            came_to_focus(*window);
        return false;
    }
    case XCB_FOCUS_OUT:
        if (static_cast<xcb_focus_out_event_t*>(message)->detail != XCB_NOTIFY_DETAIL_POINTER)
            m_key_window = XCB_NONE;
        return false;
    default:
        return false;
    }
}

QWidget* TypeAhead::focus_window() const
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return latest_on_screen(nullptr);
}

QWidget* TypeAhead::latest_on_screen(const QWindow* except) const
{
    const auto shown = std::find_if(m_windows.rbegin(), m_windows.rend(), [except](const QPointer<QWidget>& window) {
        return window && window->windowHandle() != except && window->isVisible() && !window->isMinimized();
    });
    return shown == m_windows.rend() ? nullptr : shown->data();
}

bool TypeAhead::reaches(QWidget& target) const
{
    // With no window in the focus, Qt would send a key to the window that it is addressed to, but would run no
    // shortcut of it.
    const xcb_window_t wanted = id_of(target);
    return wanted != XCB_NONE && m_key_window == wanted && window_of_id(wanted);
}

// Qt reads every event that has come before it delivers any, and it sends each key where the focus is as it reads
// it. Only one key is let through at a time, so that the next one is looked at once the program has dealt with it:
// once a box that the key opens has come up, and its handler waits for the answer.
bool TypeAhead::take_key(void* key)
{
    const auto* event = static_cast<const xcb_key_press_event_t*>(key);
    const bool was_sent_again = (event->response_type & sent_flag) != 0 && m_on_their_way > 0;
    if (was_sent_again && --m_on_their_way == 0 && std::exchange(m_sent_as_they_are, false))
        return false;
    if (was_sent_again && m_sent_as_they_are)
        return false;
    const bool keys_ahead = m_delivering || (was_sent_again ? m_returned > 0 : !m_held.empty() || m_on_their_way > 0);
    if (!keys_ahead) {
        QWidget* target = focus_window();
        // A popup takes every key, wherever X sends it. Qt drops a key that came to a window that is gone, or to
        // the root window while the program holds the keyboard: it is sent again, to the window that has the keys.
        if (QApplication::activePopupWidget() ||
            (target && m_takes_keys(*target) && reaches(*target) && window_of_id(event->event))) {
            // Whatever the key starts to happen later, such as a window that opens once the running handler has
            // returned, has been asked for before this comes, and so happens before the next key.
            m_delivering = true;
            QCoreApplication::postEvent(this, new QEvent(key_dealt_with), Qt::LowEventPriority);
            return false;
        }
    }
    hold(QByteArray(static_cast<const char*>(key), sizeof(xcb_key_press_event_t)), was_sent_again);
    return true;
}

void TypeAhead::hold(QByteArray key, bool was_held)
{
    if (m_held.empty() && m_on_their_way == 0)
        m_held_since = QDeadlineTimer(focus_patience);
    if (was_held)
        m_held.insert(m_held.begin() + static_cast<std::ptrdiff_t>(m_returned++), std::move(key));
    else
        m_held.push_back(std::move(key));
    m_release_timer.start();
}

void TypeAhead::release_held_keys()
{
    if (m_delivering)
        return;
    // A key sent to a window that went away meanwhile never comes back; the keys after it must not wait for it.
    if (m_on_their_way > 0 && !m_sent_since.hasExpired())
        return;
    m_on_their_way = 0;
    QWidget* target = focus_window();
    if (m_has_keyboard && ((target && reaches(*target)) || m_has_keyboard_since.hasExpired()))
        give_keyboard_back();
    if (m_held.empty() && !m_has_keyboard) {
        m_sent_as_they_are = false;
        m_release_timer.stop();
        return;
    }
    const bool takes_keys = target && m_takes_keys(*target);
    const bool ready = QApplication::activePopupWidget() || (takes_keys && reaches(*target));
    if (!ready) {
        // Where nobody hands out the focus, the window asks for it itself; where a window manager does, it is
        // on its way.
        if (target && (takes_keys || m_has_keyboard) && m_asked_to_activate != target) {
            m_asked_to_activate = target;
            target->activateWindow();
        }
        if (m_held.empty() || !m_held_since.hasExpired() || (target && !takes_keys))
            return;
        // With no window on the screen to take them, the keys have nowhere to go.
        if (!target) {
            m_held.clear();
            m_returned = 0;
            return;
        }
    }
    if (m_held.empty())
        return;
    // One key at a time, since the program deals with one at a time; the others wait here, in their order.
    m_sent_as_they_are = !ready;
    QByteArray& held = m_held.front();
    auto* key = reinterpret_cast<xcb_key_press_event_t*>(held.data());
    key->response_type &= ~sent_flag;
    if (const xcb_window_t addressee = target ? id_of(*target) : XCB_NONE; addressee != XCB_NONE)
        key->event = addressee;
    key->child = XCB_NONE;
    // Sent to a window without an event mask, a key comes back to the program that made the window.
    xcb_connection_t* x = x_connection();
    xcb_send_event(x, 0, key->event, XCB_EVENT_MASK_NO_EVENT, held.constData());
    xcb_flush(x);
    m_held.pop_front();
    m_on_their_way = 1;
    m_sent_since = QDeadlineTimer(return_patience);
    m_returned = 0;
    m_asked_to_activate = nullptr;
}

bool press_at_once(QObject& receiver, const QEvent& event)
{
    auto* button = qobject_cast<QAbstractButton*>(&receiver);
    if (event.type() != QEvent::Shortcut || !button)
        return false;
    const auto& shortcut = static_cast<const QShortcutEvent&>(event);
    if (shortcut.isAmbiguous() || shortcut.key() != button->shortcut())
        return false;
    if (button->isEnabled()) {
        if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
            button->setFocus(Qt::ShortcutFocusReason);
        button->click();
    }
    return true;
}
