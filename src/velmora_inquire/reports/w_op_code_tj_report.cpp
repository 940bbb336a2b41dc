/*
 * Shows one graph for the logged-in user: the button asks for a range of days and passes it, after
 * the user's id, to the retrieval, and a cancelled question leaves the graph alone.
 */
#include "velmora_inquire/reports/w_op_code_tj_report.h"

#include "basic/globals.h"
#include "platform/ui/arrange.h"

w_op_code_tj_report::w_op_code_tj_report() : ReportWindow("本操作员统计窗口", "dw_op_code_tj_report_pic")
{
    setLayout(down({grow(holding(gb_1, dw_1)), across({gap(), cb_2, cb_3, cb_1})}));
    cb_2->clicked += [this] {
        if (const auto range = ask_for_range())
            dw_1->retrieve({globals().gstruserid, range->begin, range->end});
    };
    cb_3->clicked += [this] { dw_1->print(); };
}
