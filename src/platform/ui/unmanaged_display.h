#pragma once

class QKeyEvent;
class QWidget;

// A desk may run the program alone on an X server, as a kiosk, with no window manager. Then nobody maximises a
// window that asks for it, nobody closes the window in front on Alt+F4, and when the window that has the focus is
// hidden, the X server gives the focus to the root window, where every key is lost. The program does these itself
// there, as a window manager would. Where a window manager runs, or the display is not X, they do nothing.

/// Whether the windows are on an X display that no window manager looks after. Asked anew each time, since a
/// window manager may start or end while the program runs.
bool lacks_window_manager();

/// Gives a top-level window that is to be shown maximised the whole of its screen.
void fill_screen_if_unmanaged(QWidget& window);

/// Once the top-level window `hidden` is out of sight, gives the focus that it took with it to the window beneath:
/// the modal window in front, else the window that it stood for (its parent, or the window that opened it), else
/// the program's window highest on the screen.
void pass_focus_on_if_unmanaged(const QWidget& hidden);

/// Closes the window that has the focus on Alt+F4, as a window manager does: it is asked as by its close box.
/// True when the key was that, and has been used so.
bool close_on_key_if_unmanaged(const QKeyEvent& event);
