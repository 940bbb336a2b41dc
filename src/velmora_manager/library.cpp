/*
 * Enters the layouts and windows of this library in the platform's registries under their names,
 * so that other code can ask for them by string. The layouts are given as functions and the
 * windows as types.
 */
#include "velmora_manager/library.h"

#include "platform/ui/windows.h"
#include "velmora_manager/billing/bill_lines.h"
#include "velmora_manager/billing/bill_print.h"
#include "velmora_manager/billing/w_velmora_gl_01.h"
#include "velmora_manager/room_posting/stay.h"
#include "velmora_manager/room_posting/w_velmora_gl.h"
#include "velmora_manager/settlement/reprint_layouts.h"
#include "velmora_manager/settlement/settlement_list.h"
#include "velmora_manager/settlement/w_change_shift.h"
#include "velmora_manager/settlement/w_jz_dj_bd.h"
#include "velmora_manager/settlement/w_op_jz.h"

void register_velmora_manager()
{
    // A name here has to match the string used elsewhere, letter for letter: w_velmora_gl, for
    // one, switches dw_5 between dw_jf_any_display and dw_jf_single_display with set_layout(). A
    // new layout that is used by name needs its line here as well.
    register_layout("dw_change_shift", dw_change_shift);
    register_layout("dw_jf_any_display", dw_jf_any_display);
    register_layout("dw_jf_house_list", dw_jf_house_list);
    register_layout("dw_jf_single_display", dw_jf_single_display);
    register_layout("dw_jz_dj_bd_list", dw_jz_dj_bd_list);
    register_layout("dw_sl_fyk_out_dj", dw_sl_fyk_out_dj);
    register_layout("dw_sl_fyk_out_dj_01", dw_sl_fyk_out_dj_01);
    register_layout("dw_velmora_fy_list", dw_velmora_fy_list);
    register_layout("dw_velmora_fy_list_display", dw_velmora_fy_list_display);
    register_layout("dw_velmora_fyk", dw_velmora_fyk);
    register_layout("dw_velmora_fyk_house", dw_velmora_fyk_house);
    register_layout("dw_velmora_gl_single_display", dw_velmora_gl_single_display);
    register_layout("dw_velmora_jz_op_js", dw_velmora_jz_op_js);
    register_layout("dw_velmora_jz_print", dw_velmora_jz_print);
    register_layout("dw_velmora_jz_print_bak", dw_velmora_jz_print_bak);
    // The template argument names the class and the string the key, so both must be changed when a
    // window is renamed.
    register_window<w_change_shift>("w_change_shift");
    register_window<w_jz_dj_bd>("w_jz_dj_bd");
    register_window<w_op_jz>("w_op_jz");
    register_window<w_velmora_gl>("w_velmora_gl");
    register_window<w_velmora_gl_01>("w_velmora_gl_01");
}
