/*
 * Turns keys pressed on a button into a click or a move of the focus, and builds the closing
 * button on top of that. Handled keys return 1, all others 0.
 */
#include "basic/controls/buttons.h"

#include "platform/ui/application.h"
#include "platform/ui/window.h"

u_mybutton::u_mybutton(const QString& caption) : Button(caption)
{
    keydown += [this](Key pressed) {
        if (pressed == Qt::Key_Return) {
            // The window hears the key first, and may move the focus away.
            Application::post(this, [this] {
                if (hasFocus())
                    click();
            });
        } else if (pressed == Qt::Key_Left || pressed == Qt::Key_Up) {
            post_key(Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (pressed == Qt::Key_Right || pressed == Qt::Key_Down) {
            post_key(Qt::Key_Tab);
        } else {
            return 0;
        }
        return 1;
    };
}

u_myclosebutton::u_myclosebutton(const QString& caption) : u_mybutton(caption)
{
    mark_cancelling(*this);
    clicked += [this] {
        // Looked up at the click, because a button under construction has no window yet.
        if (Window* holder = window_of(this))
            holder->close();
    };
}
