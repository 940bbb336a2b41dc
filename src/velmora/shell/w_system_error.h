#pragma once

#include "platform/grid/grid.h"
#include "platform/ui/controls.h"
#include "platform/ui/window.h"

/// The details of one error, as a form.
Layout d_system_error();

/// Shows the error that no handler dealt with, and lets the operator save it, go on, or end the program.
class w_system_error : public Window {
public:
    w_system_error();

private:
    void show_details();
    void save_details();
    void import_file();

    Button* cb_4 = add<Button>("cb_4", "导入"); // never shown
    Button* cb_3 = add<Button>("cb_3", "继续");
    Button* cb_2 = add<Button>("cb_2", "保存");
    Button* cb_1 = add<Button>("cb_1", "退出程序");
    Grid* dw_error = add<Grid>("dw_error", "d_system_error");
    GroupBox* gb_1 = add<GroupBox>("gb_1", "错误信息");
};
