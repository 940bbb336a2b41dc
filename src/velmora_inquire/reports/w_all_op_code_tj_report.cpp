/*
 * Puts one range of days to two grids stacked in the same place, a table and a graph, of which the
 * checked radio button shows one. Both are filled by the same click, so changing the form or
 * printing runs no further query. The venue's name is read when the window opens and used at each
 * retrieval.
 */
#include "velmora_inquire/reports/w_all_op_code_tj_report.h"

#include "basic/globals.h"
#include "basic/services/venue.h"
#include "platform/ui/arrange.h"
#include "platform/values/format.h"

w_all_op_code_tj_report::w_all_op_code_tj_report() : ReportWindow("操作员统计报表窗口", "dw_all_op_code_tj_report")
{
    setLayout(down({grow(holding(gb_1, stacked({dw_1, dw_2}))),
                    across({holding(gb_2, across({rb_1, rb_2})), gap(), cb_2, cb_3, cb_1})}));
    set_tab_order({dw_1, dw_2, rb_1, rb_2, cb_2, cb_3, cb_1});
    rb_1->setChecked(true);
    // The click handlers are attached further down, so the first form has to be shown by a direct
    // call.
    show_chosen_form();

    dw_1->pre_open_set_intial += [this] { dw_1->lng_select = u_mydatawindow::Selection::none; };
    open += [this] { unit_name1 = stored_venue_name(sqlca()); };
    rb_1->clicked += [this] { show_chosen_form(); };
    rb_2->clicked += [this] { show_chosen_form(); };
    cb_2->clicked += [this] { retrieve_both(); };
    cb_3->clicked += [this] { (rb_1->isChecked() ? dw_1 : dw_2)->print(); };
}

void w_all_op_code_tj_report::retrieve_both()
{
    dw_1->object("t_op_name").text = globals().gtrusername;
    dw_1->object("t_unit_name").text = venue_name(unit_name1, sqlca());
    // A cancelled question leaves the rows and the printed dates as they were, though the two
    // names above are already set.
    const auto range = ask_for_range();
    if (!range)
        return;
    dw_1->object("t_datetime").text =
        format_value(range->begin, "yyyy-mm-dd") + "->" + format_value(range->end, "yyyy-mm-dd");
    dw_1->retrieve({range->begin, range->end});
    dw_2->retrieve({range->begin, range->end});
}

void w_all_op_code_tj_report::show_chosen_form()
{
    dw_1->setHidden(!rb_1->isChecked());
    dw_2->setHidden(rb_1->isChecked());
}
