#pragma once

#include "basic/goods/catering_sheet.h"

/// Shifts, order-taking staff and units of measure, each on a page. The buttons act on the page that is shown, and
/// the other pages keep their unsaved edits.
class w_some : public CateringSheet {
public:
    w_some();

private:
    struct Page {
        u_mydatawindow* list = nullptr;
        u_mydatawindow::Labelled code;
        Value new_code; ///< what an added row starts with
    };

    void arrange();
    void set_up_lists();
    Page shown_page() const;
    void add_row();
    void print_page();

    Tabs* tab_1 = add<Tabs>("tab_1");
    u_mydatawindow* dw_1 = add<u_mydatawindow>("dw_1", "dw_shift");     // the shifts
    u_mydatawindow* dw_2 = add<u_mydatawindow>("dw_2", "dw_dish_oper"); // the staff
    u_mydatawindow* dw_3 = add<u_mydatawindow>("dw_3", "dw_unit");      // the units
    GroupBox* gb_1 = add<GroupBox>("gb_1");
};
