#pragma once

#include "basic/templates/entry_sheet.h"

/// The template of a sheet with three pages: two hold a grid, and the third is a descendant's to fill and name.
class w_basic_tab : public EntrySheet {
public:
    w_basic_tab();

protected:
    Tabs* tab_1 = add<Tabs>("tab_1");
    QWidget* tabpage_1 = tab_1->add_page("tabpage_1", "班次设定");
    QWidget* tabpage_2 = tab_1->add_page("tabpage_2", "点菜员设置");
    QWidget* tabpage_3 = tab_1->add_page("tabpage_3", "none");
    u_mydatawindow* dw_1 = add<u_mydatawindow>("dw_1"); // on the first page
    u_mydatawindow* dw_2 = add<u_mydatawindow>("dw_2"); // on the second
    GroupBox* gb_1 = add<GroupBox>("gb_1");
};
