/*
 * Shows one picture that fills a disabled, frameless window, and resizes the grid, the picture and
 * its band together whenever the window changes size.
 */
#include "velmora/shell/w_back.h"

#include "platform/ui/windows.h"

w_back::w_back()
{
    setWindowTitle({});
    remove_border();
    remove_close_box();
    setEnabled(false);
    dw_1->setFrameShape(QFrame::NoFrame);
    resized += [this](QSize size) { stretch_picture(size); };
}

void w_back::stretch_picture(QSize size)
{
    dw_1->setGeometry({{}, size});
    dw_1->object("p_1").area.setSize(size);
    dw_1->change_definition().set_height(Band::header, size.height());
}

Layout dw_benjing()
{
    Layout layout{.style = Layout::Style::banded};
    layout.add(Band::header, {picture_element("p_1", "topmain.gif").at(0, 0, 850, 540)});
    return layout;
}

Window* top_working_sheet()
{
    // The result is also null when there is no sheet at all.
    Window* sheet = top_sheet();
    return dynamic_cast<w_back*>(sheet) ? nullptr : sheet;
}
