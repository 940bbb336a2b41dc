/*
 * Gives modal dialogs a starting caption and size, which a descendant's constructor can replace.
 */
#include "basic/windows/w_center_small.h"

w_center_small::w_center_small()
{
    set_kind(Kind::modal);
    setWindowTitle("选择字段");
    set_size(1929, 1108);
}
