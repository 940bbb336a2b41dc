#pragma once

#include "basic/controls/buttons.h"
#include "basic/controls/edits.h"
#include "basic/windows/w_center_small.h"

/// Asks after how many idle minutes the screen locks.
class w_set_idle : public w_center_small {
public:
    w_set_idle();

private:
    void save();

    Label* st_2 = add<Label>("st_2", "分钟");
    u_singleedit* sle_1 = add<u_singleedit>("sle_1"); // the minutes
    u_mybutton* cb_1 = add<u_mybutton>("cb_1", "&Q 确定");
    u_myclosebutton* cb_2 = add<u_myclosebutton>("cb_2", "&C 关闭");
    GroupBox* gb_1 = add<GroupBox>("gb_1", "间隔时间：");
};
