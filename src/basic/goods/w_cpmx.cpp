#include "basic/goods/w_cpmx.h"

#include "basic/controls/list_editing.h"
#include "platform/ui/arrange.h"

w_cpmx::w_cpmx() : CateringSheet("菜品明细")
{
    set_size(4400, 1996);
    // The categories' and the dishes' names show whole where the screen has the room; where it has not, the dishes
    // give way first.
    prefer_width(*dw_1, dw_1->whole_width(), dw_1->whole_width_to("dish_name"));
    prefer_width(*dw_2, dw_2->whole_width());
    setLayout(down({grow(across({holding(gb_2, dw_2), grow(holding(gb_1, dw_1))})), button_row()}));
    set_tab_order({dw_1, cb_4});

    dw_1->constructor += [this] {
        set_up_entry(*dw_1);
        obey_del_flag(*dw_1);
        delete_by_button(*dw_1);
    };
    dw_2->constructor += [this] { list_categories(); };
    dw_2->rowfocuschanged += [this] { list_dishes(); };
    cb_4->clicked += [this] { add_dish(); };
    cb_3->clicked += [this] { save(); };
    cb_5->clicked += [this] { list_dishes(); };
    cb_2->clicked += [this] { print_on_ledger(*dw_1, false); };
}

void w_cpmx::list_categories()
{
    dw_2->dwf_cancel_fk();
    if (dw_2->retrieve() > 0)
        return;
    for (u_mybutton* button : {cb_2, cb_3, cb_4, cb_5})
        button->setEnabled(false);
}

std::optional<QString> w_cpmx::category() const
{
    if (dw_2->current_row() < 1)
        return std::nullopt;
    return dw_2->text(dw_2->current_row(), "typecode");
}

void w_cpmx::list_dishes()
{
    const auto code = category();
    if (!code)
        return;
    dw_2->scroll_to_row(dw_2->current_row());
    dw_2->select_only(dw_2->current_row());
    dw_1->retrieve({*code});
}

void w_cpmx::add_dish()
{
    const auto code = category();
    if (!code || !dw_1->accept_text())
        return;
    const int row = dw_1->insert_row();
    dw_1->set_value(row, "typecode", *code);
    dw_1->set_value(row, "poscode", "");
    dw_1->set_value(row, "dish_code", *code);
    dw_1->set_value(row, "isspecial", "0");
    dw_1->set_value(row, "discountable", 1);
    go_to_cell(*dw_1, row, "dish_code");
    dw_1->select_text(static_cast<int>(code->size()) + 1, 0);
}

void w_cpmx::save()
{
    const auto code = category();
    if (!code || !dw_1->accept_text() || !dw_1->dwf_change_count(false))
        return;
    if (changed_rows_are_sound(*dw_1, {"dish_code", "菜品编号"}, {{"typecode", "菜品类别"}}) &&
        file_under(*dw_1, *code, "dish_code", "typecode"))
        tell_saved(dw_1->save());
}
