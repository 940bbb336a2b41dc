#pragma once

class QKeyEvent;
class QWidget;

// A desk may run the program alone on an X server, as a kiosk, with no window manager. Then nobody maximises a
// window that asks for it, and nobody closes the window in front on Alt+F4. The program does these itself there, as
// a window manager would. Where a window manager runs, or the display is not X, they do nothing, but for an Alt+F4
// that the window manager could not hear. (Nobody hands out
// the focus there either: the type-ahead filter gives it to the window that is to have the keys, on every desk.)

/// Whether the windows are on an X display that no window manager looks after. Asked anew each time, since a
/// window manager may start or end while the program runs.
bool lacks_window_manager();

/// Gives a top-level window that is to be shown maximised the whole of its screen.
void fill_screen_if_unmanaged(QWidget& window);

/// Closes the window that has the focus on Alt+F4, as a window manager does: it is asked as by its close box.
/// True when the key was that, and has been used so. An Alt+F4 that reaches the program is one that no window manager
/// took: none runs, or the program held the keyboard when it was typed, as between a window that closes and the next.
bool close_on_alt_f4(const QKeyEvent& event);
