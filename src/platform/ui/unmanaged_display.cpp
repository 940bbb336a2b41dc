#include "platform/ui/unmanaged_display.h"

#include "platform/ui/type_ahead.h"
#include "platform/ui/x_server.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace {

/// An answer of the X server, freed with it.
template<class Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

template<class Reply>
XReply<Reply> x_reply(Reply* reply, xcb_generic_error_t* error)
{
    std::free(error); // an error is told by the missing reply
    return XReply<Reply>(reply, &std::free);
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_generic_error_t* error = nullptr;
    const auto reply = x_reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), &error), error);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

/// The window that a property of `window` names; nothing when it has no such property, or `window` is gone.
std::optional<xcb_window_t> window_property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property)
{
    xcb_generic_error_t* error = nullptr;
    const auto reply =
        x_reply(xcb_get_property_reply(
                    connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1), &error),
                error);
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) < static_cast<int>(sizeof(xcb_window_t)))
        return std::nullopt;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

/// The root window of the display's first screen: a desk has one.
xcb_window_t root_window(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// A window manager names a window of its own on the root window, and the same window on that window. A name that
// a window manager has left behind when it ended points to a window that is gone or says nothing.
bool has_window_manager(xcb_connection_t* connection)
{
    static const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const std::optional<xcb_window_t> named = window_property(connection, root_window(connection), check);
    return named && window_property(connection, *named, check) == named;
}

} // namespace

bool lacks_window_manager()
{
    xcb_connection_t* connection = x_connection();
    return connection && !has_window_manager(connection);
}

void fill_screen_if_unmanaged(QWidget& window)
{
    if (window.isWindow() && window.isMaximized() && window.screen() && lacks_window_manager())
        window.setGeometry(window.screen()->availableGeometry());
}

bool close_on_alt_f4(const QKeyEvent& event)
{
    // A drop-down holds the keyboard, and a window manager hears no key while it is open.
    if (event.key() != Qt::Key_F4 || event.modifiers() != Qt::AltModifier || QApplication::activePopupWidget())
        return false;
    QWidget* focused = QApplication::activeWindow();
    if (!focused || !asks_for_focus(*focused))
        return false;
    focused->close();
    return true;
}
