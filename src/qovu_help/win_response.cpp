/*
 * Gives the help windows their common size, colour and building blocks, which derived constructors
 * then arrange.
 */
#include "qovu_help/win_response.h"

#include "platform/ui/arrange.h"
#include "platform/ui/look.h"

win_win::win_win()
{
    set_size(2533, 1408);
}

win_response::win_response(const QString& title, int width, int height)
{
    setWindowTitle(title);
    set_kind(Kind::modal);
    set_size(width, height);
    set_background(this, QColor(166, 202, 240));
    // Waits for `open` because the derived constructor sets the layout later than this one runs.
    // Contents that need more room enlarge the window: a size of 480 by 320 with a minimum of 500
    // by 300 becomes 500 by 320.
    open += [this] { setFixedSize(size().expandedTo(minimumSizeHint())); };
}

Label* win_response::add_text(const char* name, const QString& text, int points, bool bold)
{
    auto* label = add<Label>(name, text);
    set_font_size(label, points, bold);
    return label;
}

QWidget* win_response::framed(Picture* picture, int width, int height)
{
    auto* frame = new QFrame;
    frame->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    frame->setLayout(flush(down({picture})));
    frame->setFixedSize(size_of_units(width, height));
    return frame;
}
