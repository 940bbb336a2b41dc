/*
 * Frames a grid on each of the first two pages and colours the front caption blue, on opening and
 * again whenever another page is chosen.
 */
#include "basic/templates/w_basic_tab.h"

#include "platform/ui/arrange.h"

#include <QTabBar>

w_basic_tab::w_basic_tab() : EntrySheet("菜品类别设置")
{
    holding(tabpage_1, dw_1);
    holding(tabpage_2, dw_2);
    // The tooltips copy the captions as they stand now, so a caption changed later needs its
    // tooltip set again.
    for (const int page : {0, 1})
        tab_1->setTabToolTip(page, tab_1->tabText(page));
    setLayout(down({grow(holding(gb_1, tab_1)), button_row()}));
    set_tab_order({tab_1->tabBar(), dw_1, dw_2, cb_4, cb_3, cb_5, cb_2, cb_close});

    open += [this] { tab_1->color_front_caption(Qt::blue); };
    tab_1->selectionchanged += [this] { tab_1->color_front_caption(Qt::blue); };
}
