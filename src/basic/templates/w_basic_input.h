#pragma once

#include "basic/templates/entry_sheet.h"

/// The template of a sheet with one grid over the row of buttons.
class w_basic_input : public EntrySheet {
public:
    w_basic_input();

protected:
    /// The grid's frame takes this many eighths of the width.
    w_basic_input(const QString& title, int eighths);

    u_mydatawindow* dw_1 = add<u_mydatawindow>("dw_1");
    GroupBox* gb_1 = add<GroupBox>("gb_1");
};

/// The same with a narrower grid.
class w_basic_one : public w_basic_input {
public:
    w_basic_one() : w_basic_input("台位设置", 7) {}
};
