/*
 * Makes the layouts and windows of this library known under the names by which controls and
 * drop-downs ask for them.
 */
#include "velmora_jc/library.h"

#include "platform/ui/windows.h"
#include "velmora_jc/dictionary/dictionary_layouts.h"
#include "velmora_jc/dictionary/w_velmora_dictionary.h"
#include "velmora_jc/units/unit_layouts.h"
#include "velmora_jc/units/w_jl_unit.h"

void register_velmora_jc()
{
    // This string must stay as it is: open_lines names it for its unit drop-down.
    register_layout("ddw_fy_unit", ddw_fy_unit);
    register_layout("dw_unit", dw_unit);
    register_layout("dw_unit_app", dw_unit_app);
    register_layout("dw_velmora_fy_dictionary", dw_velmora_fy_dictionary);
    register_layout("dw_velmora_fy_dictionary_list", dw_velmora_fy_dictionary_list);
    register_window<w_jl_unit>("w_jl_unit");
    register_window<w_velmora_dictionary>("w_velmora_dictionary");
}
