#include "velmora/library.h"

#include "platform/ui/windows.h"
#include "velmora/functions/global_functions.h"
#include "velmora/rights/menu_rights.h"
#include "velmora/shell/w_main_window.h"

void register_velmora()
{
    register_global_functions();
    register_grant_layouts();
    register_window<w_main_window>("w_main_window");
}
