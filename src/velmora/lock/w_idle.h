#pragma once

#include "basic/controls/edits.h"
#include "basic/windows/w_center_small.h"

/// The screen lock. Nothing closes it but the password of the operator who is logged in.
class w_idle : public w_center_small {
public:
    w_idle();

private:
    void try_password();

    Picture* p_1 = add<Picture>("p_1", "lock");
    Label* st_1 = add<Label>("st_1", "输入密码：");
    u_singleedit* sle_1 = add<u_singleedit>("sle_1"); // the password
    bool m_is_unlocked = false;
};
