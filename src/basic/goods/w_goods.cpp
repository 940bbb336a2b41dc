/*
 * Edits a coded tree of goods one branch at a time. A click in the tree sets lng_handle,
 * chosen_code() turns that into a code, and listing, adding and saving all start from it and do
 * nothing while no item is chosen. Rows are added and deleted in dw_1 alone until save() checks
 * them and hands them to save_goods; after that the tree is filled again from dw_3.
 */
#include "basic/goods/w_goods.h"

#include "basic/controls/list_editing.h"
#include "basic/controls/tree_branch.h"
#include "basic/globals.h"
#include "basic/goods/goods_rules.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"

w_goods::w_goods() : CateringSheet("物品设置")
{
    cb_4->setText("&D 增加");
    cb_2->hide();
    set_size(4300, 1996);
    dw_3->hide();
    gb_2->setFixedWidth(254);
    setLayout(across({holding(gb_2, tv_1), grow(down({grow(holding(gb_1, dw_1)), button_row()}))}));
    set_tab_order({tv_1, dw_1, cb_4, cb_3, cb_5, cb_close});
    prefer_width(*dw_1, dw_1->whole_width()); // for its longest names, where the screen has the room

    dw_1->constructor += [this] { set_up_list(); };
    tv_1->constructor += [this] {
        re_init();
        tv_1->expandAll();
    };
    tv_1->clicked += [this](TreeHandle handle) { choose_item(handle); };
    cb_4->clicked += [this] { add_goods(); };
    cb_3->clicked += [this] { save(); };
    cb_5->clicked += [this] { list_children(); };
}

void w_goods::set_up_list()
{
    set_up_entry(*dw_1);
    obey_del_flag(*dw_1);
    show_retrieve_progress(*this, *dw_1);
    bind_keys(
        *dw_1, [this] { list_children(); }, [this] { delete_goods(); });
    dw_1->buttonclicked += [this] { delete_goods(); };
}

void w_goods::re_init()
{
    // The code is taken before the tree is refilled, because lng_handle refers to an item of the
    // old filling. The code is what finds the item again.
    const auto code = chosen_code();
    dw_3->retrieve();
    fill_goods_tree(*tv_1, *dw_3);
    lng_handle = code ? tv_1->find_data(*code) : 0;
}

void w_goods::choose_item(TreeHandle handle)
{
    mark_clicked_item(*tv_1, handle);
    // A handle without an item leaves the earlier choice and its list in place.
    if (!tv_1->item(handle))
        return;
    lng_handle = handle;
    list_children();
}

std::optional<QString> w_goods::chosen_code() const
{
    if (const auto item = tv_1->item(lng_handle))
        return item->data.text();
    return std::nullopt;
}

void w_goods::list_children()
{
    if (const auto code = chosen_code())
        dw_1->retrieve({*code});
}

void w_goods::add_goods()
{
    const auto parent = chosen_code();
    if (!dw_1->accept_text() || !parent)
        return;
    const int row = dw_1->dwf_insert("goods_iden");
    dw_1->set_value(row, "is_mx", "Y");
    // The new row starts with the parent's code, both as its parent and as the beginning of its
    // own codes.
    for (const char* column : {"f_goods_iden", "goods_iden", "goods_code"})
        dw_1->set_value(row, column, *parent);
    // Set after the prefilled values, so that they do not count as the operator's edits.
    dw_1->set_state(row, RowState::new_untouched);
    go_to_cell(*dw_1, row, "goods_iden");
    // Puts the caret behind the prefix: for parent 0101 that is position 5, and typing 02 gives
    // 010102.
    dw_1->select_text(static_cast<int>(parent->size()) + 1, 0);
}

void w_goods::delete_goods()
{
    sqlca().rollback();
    const int row = dw_1->current_row();
    if (row < 1)
        return;
    dw_1->accept_text();
    // The save deletes the stored code, whatever has been typed over it.
    const RowState state = dw_1->state(row);
    const bool is_stored = state == RowState::unchanged || state == RowState::modified;
    // A stored 0101 retyped as 0102 is therefore looked up as 0101, while a row not yet stored has
    // just its typed code.
    const Value code = is_stored ? dw_1->original_value(row, "goods_iden") : dw_1->value(row, "goods_iden");
    switch (use_of_goods(sqlca(), code.text())) {
    case GoodsUse::in_stock:
        return tell("提示:", "当前库存中此种物品还有数额!,要删除请确保库存数量为零!");
    case GoodsUse::in_dish:
        return tell("提示:", "配菜中已经使用了此种物品!");
    case GoodsUse::unreadable:
        return tell("提示:", "无法检查此种物品的库存和配菜,没有删除.");
    case GoodsUse::none:
        dw_1->delete_row(row);
    }
}

void w_goods::save()
{
    const auto parent = chosen_code();
    if (!parent || !dw_1->accept_text() || !dw_1->dwf_change_count(false))
        return;
    if (!changed_rows_are_sound(*dw_1, {"goods_iden", "类别编码"}) ||
        !file_under(*dw_1, *parent, "goods_iden", "f_goods_iden"))
        return;
    const Outcome saved = save_goods(sqlca(), *dw_1, *parent);
    tell_saved(saved);
    // After a failed save the list is not reset, so the edits stay there for another try.
    if (!saved)
        return;
    dw_1->reset();
    re_init();
}
