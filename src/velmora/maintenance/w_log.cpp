#include "velmora/maintenance/w_log.h"

w_log::w_log() : LogViewer("dw_log")
{
    dw_1->pre_open_set_intial += [this] { dw_1->lng_select = u_mydatawindow::Selection::none; };
    deleterefused += [this] { cb_3->setEnabled(false); };
}

Layout dw_log()
{
    Layout layout = work_log_rows("app_name", "computer_name");
    std::vector<Layout::ListColumn> columns = work_log_columns();
    columns.push_back({"系统名称", 110, field("app_name")});
    columns.push_back({"计算机名", 120, field("computer_name")});
    layout.add_columns(columns);
    return layout;
}
