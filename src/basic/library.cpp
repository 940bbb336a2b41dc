#include "basic/library.h"

#include "basic/controls/u_progress.h"
#include "basic/dialogs/w_datetime.h"
#include "basic/printing/gf_setrowcolor.h"
#include "basic/printing/w_printsetup.h"
#include "basic/printing/w_setprint.h"
#include "basic/templates/w_connect_wait.h"
#include "basic/windows/w_process_bar.h"
#include "basic/windows/w_transparent.h"
#include "platform/expression/expression.h"
#include "platform/ui/windows.h"

void register_basic()
{
    register_function("gf_setrowcolor",
                      {1, 1, [](auto arguments, const Scope&) { return gf_setrowcolor(arguments[0]); }});
    register_window<w_connect_wait>("w_connect_wait");
    register_window<w_datetime>("w_datetime");
    register_window<w_printsetup>("w_printsetup", w_printsetup::sample_parameter);
    register_layout("d_progress", d_progress);
    register_window<w_process_bar>("w_process_bar");
    register_window<w_setprint>("w_setprint", w_printsetup::sample_parameter);
    register_window<w_transparent>("w_transparent");
}
