#pragma once

#include <QWidget>
#include <QWindow>

/// Lets the operator drag a window by its body.
class u_move {
public:
    /// To be called while the left button is down: the window then follows the pointer until it is released.
    static void uf_move(const QWidget* window)
    {
        if (window && window->windowHandle())
            window->windowHandle()->startSystemMove();
    }
};
