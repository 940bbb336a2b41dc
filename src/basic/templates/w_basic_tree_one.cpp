/*
 * Arranges the item tree beside the list and feeds the covered tree `tv_2` from the hidden `dw_3`.
 * That tree loads on its own `ue_postopen`, not in the constructor.
 */
#include "basic/templates/w_basic_tree_one.h"

#include "platform/ui/arrange.h"

w_basic_tree_one::w_basic_tree_one() : EntrySheet("物品设置")
{
    cb_4->setText("&D 增加");
    holding(gb_1, covering(dw_1, {tv_2, cb_2}));
    QLayout* buttons = across({gap(), cb_4, cb_3, cb_5, cb_close});
    setLayout(across({grow(holding(gb_2, tv_1)), grow(down({grow(gb_1), buttons}), 2)}));
    set_tab_order({dw_1, tv_1, tv_2, cb_4, cb_3, cb_5, cb_2, cb_close});

    tv_2->ue_postopen += [this] { load_covered_tree(); };
    set_up_for_typing(*dw_1);
    set_up_as_source(*dw_3);
}

void w_basic_tree_one::load_covered_tree()
{
    // The column names and the source must be set before `set_tree_retrieve()`, which builds the
    // tree from them.
    tv_2->lable = "反对法";
    tv_2->data_father_column = "f_goods_iden";
    tv_2->data_column = "goods_iden";
    tv_2->display_column = "goods_name";
    tv_2->set_dw(*dw_3);
    tv_2->set_tree_retrieve();
}
