/*
 * Lays a framed grid over the button row; with 7 eighths the frame gets 7 parts and the gap beside
 * it 1.
 */
#include "basic/templates/w_basic_input.h"

#include "platform/ui/arrange.h"

w_basic_input::w_basic_input() : w_basic_input({}, 8) {}

w_basic_input::w_basic_input(const QString& title, int eighths) : EntrySheet(title)
{
    setLayout(down({grow(across({grow(holding(gb_1, dw_1), eighths), gap(8 - eighths)})), button_row()}));
    set_tab_order({dw_1, cb_4, cb_3, cb_5, cb_2, cb_close});
}
