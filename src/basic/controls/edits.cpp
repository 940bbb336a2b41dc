/*
 * Sets the font, the typing limit and the handling of Enter.
 */
#include "basic/controls/edits.h"

#include "platform/ui/look.h"

u_singleedit::u_singleedit()
{
    set_font_size(this, 12);
    stop_at_edge();
    keydown += [](Key pressed) { return pressed == Qt::Key_Return ? 1 : 0; };
}
