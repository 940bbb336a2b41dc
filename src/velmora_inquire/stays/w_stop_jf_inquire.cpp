/*
 * Shows the base window's record page alone and passes Escape to the hidden close button.
 */
#include "velmora_inquire/stays/w_stop_jf_inquire.h"

#include "platform/ui/arrange.h"

w_stop_jf_inquire::w_stop_jf_inquire() : StayInquiry("停止计费查询", "dw_stop_jf_require", "dw_stop_jf_display")
{
    setLayout(down({grow(gb_1)}));
    on_escape([this] { cb_close->clicked(); });
}
