/*
 * Enters the layouts and windows under the names by which others ask for them; w_filter, for one,
 * creates its grids with "dw_filter" and "dw_filter_sort".
 */
#include "velmora/settings/settings.h"

#include "basic/printing/w_printsetup.h"
#include "platform/ui/windows.h"
#include "velmora/settings/w_filter.h"
#include "velmora/settings/w_print_bill_setup.h"
#include "velmora/settings/w_set_option.h"
#include "velmora/settings/w_setprinter.h"
#include "velmora/settings/w_sort.h"

void register_settings()
{
    register_layout("dw_filter", dw_filter);
    register_layout("dw_filter_sort", dw_filter_sort);
    register_layout("dw_gs_setup", dw_gs_setup);
    register_layout("dw_print_billname_list", dw_print_billname_list);
    // w_filter works on a grid taken from the message object, so it is registered with a sample
    // parameter too.
    register_window<w_filter>("w_filter", w_printsetup::sample_parameter);
    register_window<w_print_bill_setup>("w_print_bill_setup");
    register_window<w_set_option>("w_set_option");
    register_window<w_setprinter>("w_setprinter");
    register_window<w_sort>("w_sort", w_printsetup::sample_parameter);
    register_window<w_sort_funtion>("w_sort_funtion");
}
