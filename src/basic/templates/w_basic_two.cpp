/*
 * Places the master list to the left of its details, which grow with factor 2, and readies the
 * details for typing.
 */
#include "basic/templates/w_basic_two.h"

#include "platform/ui/arrange.h"

w_basic_two::w_basic_two() : EntrySheet("菜品明细")
{
    setLayout(down({grow(across({grow(holding(gb_2, dw_2)), grow(holding(gb_1, dw_1), 2)})), button_row()}));
    set_tab_order({dw_1, cb_4, dw_2, cb_3, cb_5, cb_2, cb_close});
    set_up_for_typing(*dw_1);
}
