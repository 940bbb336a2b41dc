#include "velmora_manager/library.h"

#include "platform/ui/windows.h"
#include "velmora_manager/billing/bill_lines.h"
#include "velmora_manager/billing/bill_print.h"
#include "velmora_manager/billing/w_velmora_gl_01.h"

void register_velmora_manager()
{
    register_layout("dw_sl_fyk_out_dj", dw_sl_fyk_out_dj);
    register_layout("dw_velmora_fy_list", dw_velmora_fy_list);
    register_layout("dw_velmora_fy_list_display", dw_velmora_fy_list_display);
    register_layout("dw_velmora_fyk", dw_velmora_fyk);
    register_layout("dw_velmora_jz_print", dw_velmora_jz_print);
    register_window<w_velmora_gl_01>("w_velmora_gl_01");
}
