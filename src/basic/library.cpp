#include "basic/library.h"

#include "basic/windows/w_process_bar.h"
#include "basic/windows/w_transparent.h"
#include "platform/ui/windows.h"

void register_basic()
{
    register_window<w_process_bar>("w_process_bar");
    register_window<w_transparent>("w_transparent");
}
