#pragma once

#include "basic/controls/buttons.h"
#include "basic/controls/edits.h"
#include "basic/controls/u_mydatawindow.h"
#include "basic/windows/w_center_small.h"

/// The shift handover: the next operator gives his password and takes over the running workstation.
class w_change_shift : public w_center_small {
public:
    w_change_shift();

private:
    void list_operators();
    void take_over();
    void refuse();

    Label* op_code = add<Label>("op_code"); // the operator who is logged in
    Label* st_1 = add<Label>("st_1", "当前操作员:");
    u_mybutton* cb_2 = add<u_mybutton>("cb_2", "&E 退出");
    u_mybutton* cb_1 = add<u_mybutton>("cb_1", "&O 确定");
    Label* st_6 = add<Label>("st_6", "口令:");
    u_singleedit* sle_1 = add<u_singleedit>("sle_1");                      // the incoming operator's password
    u_mydatawindow* dw_1 = add<u_mydatawindow>("dw_1", "dw_change_shift"); // the other operators; never shown
    DropDownList* ddlb_1 = add<DropDownList>("ddlb_1");                    // the incoming operator
    Label* st_5 = add<Label>("st_5", "操作员");
    GroupBox* gb_2 = add<GroupBox>("gb_2", "后班");

    int lng_shift_count = 0; ///< wrong passwords since the dialog opened
};

/// Every operator but the one given, without his password.
Layout dw_change_shift();
