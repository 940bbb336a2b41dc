/*
 * Arranges the operator editor for the running menu and directs saving to the grants kept for that
 * menu.
 */
#include "velmora/rights/w_singler_qx.h"

#include "basic/globals.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/look.h"
#include "platform/ui/menu.h"

w_singler_qx::w_singler_qx()
{
    set_background(tv_1, {255, 251, 240});
    set_text_color(gb_3, Qt::darkRed);
    // The base constructor has already put the notes into gb_3, so they are found here.
    for (QLabel* note : gb_3->findChildren<QLabel*>())
        set_text_color(note, Qt::darkBlue);
    setLayout(down({grow(across({gb_1, grow(gb_2)})), across({gb_3, cb_1, gap(), cb_2, cb_3, cb_4, cb_close})}));
    set_tab_order({dw_1, cb_1, cb_4, cb_3, cb_2, cb_close, tv_1});
}

GrantSet w_singler_qx::stored_grants() const
{
    // The logged-in operator is stored as the grantor.
    return running_menu_grants(set_userid, globals().menu->id(), globals().gstruserid);
}

void w_singler_qx::report_not_erased(const QString& /*error_text*/)
{
    tell("提示", "删除数据失败!");
}
