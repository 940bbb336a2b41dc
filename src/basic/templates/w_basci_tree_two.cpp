#include "basic/templates/w_basci_tree_two.h"

#include "basic/goods/goods_tree.h"
#include "platform/ui/arrange.h"
#include "platform/ui/look.h"

w_basci_tree_two::w_basci_tree_two() : EntrySheet("配菜")
{
    cb_4->setText("&C 选择菜品");
    tv_1->set_pictures(goods_tree_pictures());
    sle_1->force_case(LineEdit::Case::lower);
    dw_2->setFrameShape(QFrame::NoFrame);
    dw_2->setFixedHeight(size_of_units(0, 268).height());
    dw_2->lng_select = u_mydatawindow::Selection::none;
    setLayout(down(
        {across({grow(holding(gb_3, dw_2)), down({gap(), across({cb_4, cb_3, cb_5, cb_close})})}),
         grow(across({grow(holding(gb_2, covering(tv_1, {dw_3}))), grow(holding(gb_1, covering(dw_1, {cb_2})), 2)})),
         across({cbx_1, sle_1, gap()})}));
    set_tab_order({dw_2, dw_1, sle_1, dw_3, cb_3, cb_4, cb_5, cb_2, cb_close});

    sle_1->constructor += [this] { sle_1->hide(); };
    set_up_as_source(*dw_4);
    set_up_for_typing(*dw_1);
}

void w_basci_tree_two::re_init()
{
    dw_4->set_filter({});
    dw_4->retrieve();
    fill_goods_tree(*tv_1, *dw_4);
}

bool w_basci_tree_two::add_tr(const RowSet& strdw, const QString& str_father, TreeHandle parent)
{
    return ::add_tr(*tv_1, strdw, str_father, parent);
}
