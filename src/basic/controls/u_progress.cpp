#include "basic/controls/u_progress.h"

#include "basic/services/u_mwait.h"
#include "platform/ui/look.h"

#include <algorithm>

namespace {

constexpr int bar_height = 19;
constexpr int percent_under_text = 48;

int pixels(int units)
{
    return size_of_units(units, 0).width();
}

} // namespace

Layout d_progress()
{
    const int width = pixels(453);
    Layout layout;
    layout.style = Layout::Style::banded;
    layout.read_only = true;
    layout.background = QColor(192, 192, 192); // both colours of the text can be read on it
    layout.add(Band::detail,
               {text_element("st_back").at(0, 0, width, bar_height),
                text_element("st_move").on(Qt::blue).at(0, 0, width, bar_height),
                text_element("st_text", "26%").centered().sized(11).colored(Qt::blue).at(0, 0, width, bar_height)});
    layout.set_height(Band::detail, bar_height);
    return layout;
}

u_progress::u_progress()
{
    setFixedSize(size_of_units(1527, 152));
    dw_1->setGeometry(rect_of_units(14, 24, 855, 84));
    dw_1->setFocusPolicy(Qt::NoFocus);
    constructor += [this] {
        const u_mwait wait;
        dw_1->insert_row();
        uf_move(0);
    };
}

void u_progress::uf_setwidth(int intwidth)
{
    if (intwidth <= 0)
        return;
    setFixedWidth(pixels(intwidth + 50));
    dw_1->resize(pixels(intwidth), dw_1->height());
    for (const char* part : {"st_back", "st_text"})
        dw_1->object(part).area.setWidth(dw_1->contentsRect().width());
}

void u_progress::uf_move(int intprogressparm)
{
    iintpercent = std::clamp(intprogressparm, 0, 100);
    const int track = iintpercent < 100 ? dw_1->object("st_back").area.width() : dw_1->contentsRect().width();
    dw_1->object("st_move").area.setWidth(track * iintpercent / 100);
    dw_1->object("st_move").visible = iintpercent > 0;
    dw_1->object("st_text").text = QString("%1%").arg(iintpercent);
    if (iintpercent >= percent_under_text)
        uf_change_text_color(Qt::white);
}
