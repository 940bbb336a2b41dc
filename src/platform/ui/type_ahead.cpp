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

} // namespace

bool asks_for_focus(const QWidget& window)
{
    const Qt::WindowType type = window.windowType();
    return (type == Qt::Window || type == Qt::Dialog) && !window.testAttribute(Qt::WA_ShowWithoutActivating);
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
    if ((event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) && receiver->isWidgetType()) {
        auto& window = *static_cast<QWidget*>(receiver);
        if (window.isWindow() && asks_for_focus(window)) {
            std::erase_if(m_windows, [&window](const QPointer<QWidget>& shown) { return !shown || shown == &window; });
            m_windows.emplace_back(&window);
            watch(window);
        }
    }
    return false;
}

// X gives the focus of a window that goes away to the window manager's frame around it, or to no window, and keys
// typed before the window manager has given it to another window would never reach the program. So the program
// gives it to the window that is to have it next, before the window goes.
void TypeAhead::watch(QWidget& window)
{
    if (QWindow* handle = window.windowHandle())
        connect(handle, &QWindow::visibleChanged, this, &TypeAhead::visibility_changed, Qt::UniqueConnection);
}

void TypeAhead::visibility_changed(bool visible)
{
    const auto* hidden = qobject_cast<const QWindow*>(sender());
    if (visible || !hidden || !hidden->handle() || hidden->winId() != m_key_window)
        return;
    QWidget* next = latest_on_screen(hidden);
    const xcb_window_t next_id = next ? id_of(*next) : XCB_NONE;
    if (next_id == XCB_NONE || !next->windowHandle()->isExposed())
        return;
    xcb_connection_t* x = x_connection();
    xcb_set_input_focus(x, XCB_INPUT_FOCUS_PARENT, next_id, XCB_CURRENT_TIME);
    xcb_flush(x);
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
        if (focus->detail != XCB_NOTIFY_DETAIL_POINTER && window && !is_blocked(*window))
            m_key_window = focus->event;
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
        // A popup takes every key, wherever X sends it.
        if (QApplication::activePopupWidget() || !target || (m_takes_keys(*target) && reaches(*target))) {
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
    if (m_held.empty()) {
        m_sent_as_they_are = false;
        m_release_timer.stop();
        return;
    }
    QWidget* target = focus_window();
    const bool takes_keys = !target || m_takes_keys(*target);
    const bool ready = QApplication::activePopupWidget() || (target && takes_keys && reaches(*target));
    if (!ready) {
        // Where nobody hands out the focus, the window asks for it itself; where a window manager does, it is
        // on its way.
        if (target && takes_keys && m_asked_to_activate != target) {
            m_asked_to_activate = target;
            target->activateWindow();
        }
        if (!m_held_since.hasExpired() || !takes_keys)
            return;
    }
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
