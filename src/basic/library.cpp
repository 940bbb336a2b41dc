/*
 * Enters the goods, work log, date, printing and progress windows, with layouts and one expression
 * function, in the platform's registries under string names. Control starts in register_basic(),
 * which calls register_goods() for the goods screens. Other code then reaches a window by its name
 * alone: gf_print() opens "w_setprint" and n_print_tool opens "w_printsetup" without including
 * either class. The registration must therefore have run before the first such call.
 */
#include "basic/library.h"

#include "basic/controls/u_progress.h"
#include "basic/dialogs/w_2_2_xgman_find.h"
#include "basic/dialogs/w_datetime.h"
#include "basic/dialogs/w_n_uf_app_get_date.h"
#include "basic/dialogs/w_shijian.h"
#include "basic/dialogs/w_shijian_dan.h"
#include "basic/goods/goods_layouts.h"
#include "basic/goods/w_cplb.h"
#include "basic/goods/w_cpmx.h"
#include "basic/goods/w_find_pc_cp.h"
#include "basic/goods/w_goods.h"
#include "basic/goods/w_pc.h"
#include "basic/goods/w_some.h"
#include "basic/printing/gf_setrowcolor.h"
#include "basic/printing/w_printsetup.h"
#include "basic/printing/w_setprint.h"
#include "basic/templates/w_connect_wait.h"
#include "basic/windows/w_process_bar.h"
#include "basic/windows/w_transparent.h"
#include "basic/work_log/w_7_1_find_log.h"
#include "basic/work_log/w_7_1_log.h"
#include "platform/expression/expression.h"
#include "platform/ui/windows.h"

namespace {

// The string is what callers pass, and it does not follow the identifier beside it. After renaming
// a class or a layout, keep the string or change its callers too.
void register_goods()
{
    register_layout("dw_cp", dw_cp);
    register_layout("dw_cplb", dw_cplb);
    register_layout("dw_dish_oper", dw_dish_oper);
    register_layout("dw_goods", dw_goods);
    register_layout("dw_goods_input", dw_goods_input);
    register_layout("dw_mx_cplb_list", dw_mx_cplb_list);
    register_layout("dw_mx_cpmx", dw_mx_cpmx);
    register_layout("dw_pc_cp_find", dw_pc_cp_find);
    register_layout("dw_pc_cp_find_list", dw_pc_cp_find_list);
    register_layout("dw_pc_del_is_mx", dw_pc_del_is_mx);
    register_layout("dw_pc_detail", dw_pc_detail);
    register_layout("dw_pc_goods", dw_pc_goods);
    register_layout("dw_shift", dw_shift);
    register_window<w_cplb>("w_cplb");
    register_window<w_cpmx>("w_cpmx");
    register_window<w_find_pc_cp>("w_find_pc_cp");
    register_window<w_goods>("w_goods");
    register_window<w_pc>("w_pc");
    register_window<w_some>("w_some");
}

} // namespace

void register_basic()
{
    // Lets expressions call the row shading with one argument, the row number. The wrapper ignores
    // the scope, because the colour depends on nothing else.
    register_function("gf_setrowcolor",
                      {1, 1, [](auto arguments, const Scope&) { return gf_setrowcolor(arguments[0]); }});
    register_layout("ddw_7_1_find_employ", ddw_7_1_find_employ);
    register_layout("dw_7_1_enter_log", dw_7_1_enter_log);
    register_layout("dw_7_1_find_employ", dw_7_1_find_employ);
    register_layout("dw_shijian_out", dw_shijian_out);
    register_window<w_2_2_xgman_find>("w_2_2_xgman_find");
    register_window<w_7_1_find_log>("w_7_1_find_log");
    register_window<w_7_1_log>("w_7_1_log");
    register_window<w_connect_wait>("w_connect_wait");
    register_goods();
    register_window<w_datetime>("w_datetime");
    register_window<w_n_uf_app_get_date>("w_n_uf_app_get_date");
    // Registered with the same sample parameter as w_setprint below. In use, both windows are
    // opened with a grid as their object.
    register_window<w_printsetup>("w_printsetup", w_printsetup::sample_parameter);
    register_layout("d_progress", d_progress);
    register_window<w_process_bar>("w_process_bar");
    register_window<w_setprint>("w_setprint", w_printsetup::sample_parameter);
    register_window<w_shijian>("w_shijian");
    register_window<w_shijian_dan>("w_shijian_dan");
    register_window<w_transparent>("w_transparent");
}
