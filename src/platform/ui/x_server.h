#pragma once

#include <QApplication>

#include <xcb/xcb.h>

/// Qt's own connection to the X server that shows the windows; none on any other display.
inline xcb_connection_t* x_connection()
{
    const auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}
