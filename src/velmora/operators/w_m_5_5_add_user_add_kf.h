#pragma once

#include "basic/controls/buttons.h"
#include "basic/controls/edits.h"
#include "basic/windows/w_center_small.h"
#include "platform/grid/grid.h"

/// The storerooms to pick from. This module keeps none, so it has no query.
Layout dw_add_oper_kf_list();

/// Creates one operator account, and then closes with the result "yes".
class w_m_5_5_add_user_add_kf : public w_center_small {
public:
    w_m_5_5_add_user_add_kf();

private:
    void arrange();
    void connect_storeroom_row();
    void pick_storeroom_by(Key pressed);
    [[nodiscard]] bool entries_are_valid();
    void save();

    GroupBox* gb_1 = add<GroupBox>("gb_1");
    Label* st_1 = add<Label>("st_1", "操作员编码：");
    u_singleedit* sle_1 = add<u_singleedit>("sle_1"); // id
    Label* st_5 = add<Label>("st_5", "操作员名称：");
    u_singleedit* sle_6 = add<u_singleedit>("sle_6"); // name
    Label* st_2 = add<Label>("st_2", "新操作员口令：");
    u_singleedit* sle_2 = add<u_singleedit>("sle_2"); // password
    Label* st_3 = add<Label>("st_3", "操作员口令确认：");
    u_singleedit* sle_3 = add<u_singleedit>("sle_3"); // the password once more
    u_mybutton* cb_2 = add<u_mybutton>("cb_2", "&O 确定");
    u_myclosebutton* cb_close = add<u_myclosebutton>("cb_close", "&Q 取消");

    // The storeroom row, which is hidden in this module.
    Label* st_4 = add<Label>("st_4", "所在库房：");
    u_singleedit* sle_4 = add<u_singleedit>("sle_4");      // storeroom code
    u_singleedit* sle_5 = add<u_singleedit>("sle_5");      // its name
    Grid* dw_1 = add<Grid>("dw_1", "dw_add_oper_kf_list"); // the codes that begin as typed
};
