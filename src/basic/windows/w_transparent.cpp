/*
 * Ties the see-through service to the window's life: painting is passed on to it, and closing
 * destroys it.
 */
#include "basic/windows/w_transparent.h"

w_transparent::w_transparent()
{
    setWindowTitle("透明的窗口");
    set_size(1760, 1124);
    open += [this] { ue_postopen(); };
    ue_paint += [this] {
        if (iuo_transparent)
            iuo_transparent->ue_paint();
    };
    closing += [this] { iuo_transparent.reset(); };
}

bool w_transparent::event(QEvent* event)
{
    // The base class handles the event first, so handlers of `ue_paint` run after the window's own
    // painting.
    const bool handled = Window::event(event);
    if (event->type() == QEvent::Paint)
        ue_paint();
    return handled;
}
