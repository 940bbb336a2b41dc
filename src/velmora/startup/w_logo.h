#pragma once

#include "platform/grid/grid.h"
#include "platform/ui/controls.h"
#include "platform/ui/window.h"

/// The splash, which shows while the program connects to the database.
class w_logo : public Window {
public:
    w_logo();

    /// Replaces the line beneath the picture.
    void wf_doing(const QString& as_doing) { st_ts->setText(as_doing); }

private:
    Button* cb_bt = add<Button>("cb_bt"); // a raised face behind the rest
    Grid* dw_1 = add<Grid>("dw_1", "dw_login");
    Label* st_ts = add<Label>("st_ts", "请等待(约一分钟),正在连接数据库...");
};

/// The splash's picture.
Layout dw_login();
