#pragma once

#include "velmora_inquire/reports/report_window.h"

/// The takings that all operators have settled: as a table in `dw_1`, or as a graph by month.
class w_all_op_code_tj_report : public ReportWindow {
public:
    w_all_op_code_tj_report();

private:
    void retrieve_both();
    void show_chosen_form();

    u_mydatawindow* dw_2 = add<u_mydatawindow>("dw_2", "dw_all_op_code_tj_report_pic"); // the graph
    GroupBox* gb_2 = add<GroupBox>("gb_2", "条件选择");
    RadioButton* rb_1 = add<RadioButton>("rb_1", "统计报表");
    RadioButton* rb_2 = add<RadioButton>("rb_2", "图形报表");

    std::optional<QString> unit_name1; ///< the venue's name, once it was read
};
