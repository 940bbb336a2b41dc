#pragma once

#include "basic/templates/entry_sheet.h"

/// The template of a sheet with a master list beside its details. A descendant links them in `rowfocuschanged`.
class w_basic_two : public EntrySheet {
public:
    w_basic_two();

protected:
    // For a descendant's own use.
    QString flag;
    QString str_flag;

    u_mydatawindow* dw_1 = add<u_mydatawindow>("dw_1"); // the details
    GroupBox* gb_1 = add<GroupBox>("gb_1", "菜品明细");
    GroupBox* gb_2 = add<GroupBox>("gb_2", "菜品类别");
    u_mydatawindow* dw_2 = add<u_mydatawindow>("dw_2"); // the master list
};
