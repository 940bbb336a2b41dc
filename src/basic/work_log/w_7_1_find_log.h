#pragma once

#include "basic/controls/buttons.h"
#include "basic/controls/u_mydatawindow.h"
#include "basic/windows/w_center.h"

/// Asks whose work log is wanted. Answers an operator's id, `everybody`, or "*" without a confirmation.
class w_7_1_find_log : public w_center {
public:
    static constexpr auto everybody = "全部用户";

    w_7_1_find_log();

private:
    void offer_operators();

    GroupBox* gb_1 = add<GroupBox>("gb_1", "查询条件");
    Label* st_1 = add<Label>("st_1", "按姓名：");
    u_mydatawindow* dw_1 = add<u_mydatawindow>("dw_1", "dw_7_1_find_employ"); // the choice
    u_mybutton* cb_1 = add<u_mybutton>("cb_1", "&Q 确定");
    u_myclosebutton* cb_2 = add<u_myclosebutton>("cb_2", "&E 取消");

    Value m_confirmed;
};

Layout dw_7_1_find_employ();
Layout ddw_7_1_find_employ();
