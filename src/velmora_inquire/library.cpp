/*
 * Registers the layouts and windows of the inquiry module under the names by which other code asks
 * for them. Names are plain strings, so a changed one must be changed wherever it is used, and
 * registration has to come before the first use.
 */
#include "velmora_inquire/library.h"

#include "platform/ui/windows.h"
#include "velmora_inquire/reports/report_layouts.h"
#include "velmora_inquire/reports/w_all_op_code_tj_report.h"
#include "velmora_inquire/reports/w_op_code_tj_report.h"
#include "velmora_inquire/stays/stay_layouts.h"
#include "velmora_inquire/stays/w_kr_rz_inquire.h"
#include "velmora_inquire/stays/w_stop_jf_inquire.h"

void register_velmora_inquire()
{
    register_layout("dw_all_op_code_tj_report", dw_all_op_code_tj_report);
    register_layout("dw_all_op_code_tj_report_pic", dw_all_op_code_tj_report_pic);
    register_layout("dw_op_code_tj_report_pic", dw_op_code_tj_report_pic);
    register_stay_layouts();
    register_window<w_all_op_code_tj_report>("w_all_op_code_tj_report");
    register_window<w_kr_rz_inquire>("w_kr_rz_inquire");
    register_window<w_op_code_tj_report>("w_op_code_tj_report");
    register_window<w_stop_jf_inquire>("w_stop_jf_inquire");
}
