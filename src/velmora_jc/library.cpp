#include "velmora_jc/library.h"

#include "velmora_jc/units/unit_layouts.h"

void register_velmora_jc()
{
    register_layout("ddw_fy_unit", ddw_fy_unit);
    register_layout("dw_unit", dw_unit);
    register_layout("dw_unit_app", dw_unit_app);
}
