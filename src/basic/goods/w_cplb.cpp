#include "basic/goods/w_cplb.h"

#include "basic/controls/list_editing.h"
#include "platform/ui/arrange.h"

w_cplb::w_cplb() : CateringSheet("菜品类别设置")
{
    setLayout(down({grow(holding(gb_1, dw_1)), button_row()}));
    set_tab_order({dw_1, cb_4, cb_3, cb_5, cb_2, cb_close});

    dw_1->constructor += [this] {
        set_up_entry(*dw_1);
        obey_del_flag(*dw_1);
        delete_by_button(*dw_1);
        show_retrieve_progress(*this, *dw_1);
        dw_1->retrieve();
    };
    cb_4->clicked += [this] {
        if (dw_1->accept_text())
            go_to_cell(*dw_1, dw_1->dwf_insert("typecode"), "typecode");
    };
    cb_3->clicked += [this] { save_coded_list(*dw_1, {"typecode", "类别编码"}); };
    cb_5->clicked += [this] { dw_1->retrieve(); };
    cb_2->clicked += [this] { print_on_ledger(*dw_1, true); };
    key += [this](Key pressed) {
        if (pressed == Qt::Key_F5)
            dw_1->retrieve();
    };
}
