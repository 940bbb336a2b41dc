/*
 * Lays out a borderless splash that opens without taking the focus: a disabled button as backdrop,
 * the picture, and a line of text beneath it.
 */
#include "velmora/startup/w_logo.h"

#include "platform/ui/look.h"

namespace {

constexpr QSize picture{485, 303};
constexpr int line_height = 26;

} // namespace

w_logo::w_logo()
{
    set_kind(Kind::popup);
    open_without_focus();
    remove_border();
    // The height is 303 + 26 = 329, so the text starts at 303, right under the picture.
    setFixedSize(picture.width(), picture.height() + line_height);
    cb_bt->setEnabled(false);
    cb_bt->setGeometry(rect());
    dw_1->setFrameShape(QFrame::NoFrame);
    dw_1->setGeometry({{}, picture});
    st_ts->setGeometry(10, picture.height(), picture.width() - 20, line_height);
    set_font_size(st_ts, 9);
}

Layout dw_login()
{
    Layout layout{.style = Layout::Style::banded};
    layout.add(Band::header, {picture_element("p_1", "hexal.gif").at(0, 0, picture.width(), picture.height())});
    return layout;
}
