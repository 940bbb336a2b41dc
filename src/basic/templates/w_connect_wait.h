#pragma once

#include "basic/controls/u_progress.h"
#include "basic/windows/w_center_small.h"
#include "platform/ui/controls.h"

/// The box that stands on the screen while a program connects to its database. Whoever opens it closes it.
class w_connect_wait : public w_center_small {
public:
    w_connect_wait();

    /// Moves the bar on by five steps of 15 per cent.
    void wf_setpross();

private:
    Label* st_1 = add<Label>("st_1", "正在连接数据库，请等待......");
    u_progress* uo_1 = add<u_progress>("uo_1");
};
