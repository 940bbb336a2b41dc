#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/window.h"

/// A resizable window of its own that opens centred.
class win_win : public Window {
public:
    win_win();
};

/// A modal window of fixed size: the base of the help menu's information windows.
class win_response : public win_win {
protected:
    /// The size is in layout units.
    win_response(const QString& title, int width, int height);

    Label* add_text(const char* name, const QString& text, int points, bool bold = false);
    /// `picture` inside a lowered border, the two together of this size in layout units. A picture that cannot be
    /// read leaves the frame empty, not smaller.
    static QWidget* framed(Picture* picture, int width, int height);
};
