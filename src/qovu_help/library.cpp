/*
 * Ties the help windows to text names, so that code elsewhere can open them without their headers,
 * as show_help() does with "w_help_viewer".
 */
#include "qovu_help/library.h"

#include "platform/ui/windows.h"
#include "qovu_help/w_help_consent.h"
#include "qovu_help/w_help_copyright.h"
#include "qovu_help/w_help_re_online.h"
#include "qovu_help/w_help_viewer.h"

void register_qovu_help()
{
    register_window<w_help_consent>("w_help_consent");
    register_window<w_help_copyright>("w_help_copyright");
    register_window<w_help_re_online>("w_help_re_online");
    register_window<w_help_viewer>("w_help_viewer");
}
