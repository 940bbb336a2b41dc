/*
 * Arranges the operator editor whose tree comes from the catalogue of all modules, adds two
 * buttons that mark the whole tree, and directs saving to the catalogue grants.
 */
#include "velmora/rights/w_x_singler_qx.h"

#include "basic/globals.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/look.h"
#include "platform/ui/menu.h"

w_x_singler_qx::w_x_singler_qx()
{
    dw_x_grantmenu->hide();
    dw_x_grantmenu->set_connection(sqlca());
    for (QLabel* note : gb_3->findChildren<QLabel*>())
        set_text_color(note, QColor(Qt::darkGray).darker(130));
    holding(gb_4, across({cb_3, cb_4, cb_1, gap()}));
    holding(gb_5, across({cb_5, cb_6, gap(), cb_2, cb_close}));
    setLayout(across({down({gb_4, grow(gb_1), gb_3}), grow(down({gb_5, grow(gb_2)}))}));
    set_tab_order({dw_1, cb_1, cb_4, cb_3, cb_2, cb_5, cb_6, cb_close, tv_1});

    cb_5->clicked += [this] { tv_1->mark_all(GrantTree::granted); };
    cb_6->clicked += [this] { tv_1->mark_all(GrantTree::refused); };
}

bool w_x_singler_qx::x_wf_set_menu(const QString& userid)
{
    // Read before the tree is built, since show_catalogue ticks items by these rows.
    const bool was_read = dw_x_grantmenu->retrieve({userid}) >= 0;
    // show_catalogue stands to the left of && so that the tree is filled even when the grants
    // could not be read; the answer is then false and saving stays disabled.
    return tv_1->show_catalogue(sqlca(), std::nullopt, *dw_x_grantmenu) && was_read;
}

GrantSet w_x_singler_qx::stored_grants() const
{
    return catalogue_grants(set_userid, globals().menu->id(), globals().gstruserid);
}

void w_x_singler_qx::report_not_erased(const QString& error_text)
{
    tell("原权限删除失败", error_text);
}
