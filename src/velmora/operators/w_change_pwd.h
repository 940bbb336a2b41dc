#pragma once

#include "basic/controls/buttons.h"
#include "basic/controls/edits.h"
#include "basic/windows/w_center_small.h"

/// Lets the operator who is logged in change his own password.
class w_change_pwd : public w_center_small {
public:
    w_change_pwd();

private:
    [[nodiscard]] bool entries_are_valid();
    void save();

    GroupBox* gb_1 = add<GroupBox>("gb_1");
    Label* st_1 = add<Label>("st_1", "操作员：");
    u_singleedit* sle_1 = add<u_singleedit>("sle_1"); // the operator's id
    Label* st_4 = add<Label>("st_4", "旧操作员口令：");
    u_singleedit* sle_old = add<u_singleedit>("sle_old");
    Label* st_2 = add<Label>("st_2", "新操作员口令：");
    u_singleedit* sle_new = add<u_singleedit>("sle_new");
    Label* st_3 = add<Label>("st_3", "操作员口令确认：");
    u_singleedit* sle_3 = add<u_singleedit>("sle_3"); // the new password once more
    u_mybutton* cb_2 = add<u_mybutton>("cb_2", "&O 确定");
    u_myclosebutton* cb_close = add<u_myclosebutton>("cb_close", "&Q 取消");
};
