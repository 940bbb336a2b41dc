/*
 * Puts together the goods that make up one dish. choose_dish() sets str_dish_code, which the list
 * of lines and each added line depend on. Goods come from the tree, by double click in the list,
 * or by typing in sle_1 and pressing Return, and all three ways end in put_on_dish(). Added and
 * deleted lines stay in dw_1 until save() has found each of them sound.
 */
#include "basic/goods/w_pc.h"

#include "basic/controls/list_editing.h"
#include "basic/controls/list_keys.h"
#include "basic/controls/tree_branch.h"
#include "basic/globals.h"
#include "basic/goods/goods_rules.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/windows.h"

w_pc::w_pc() : CateringSheet("配菜")
{
    arrange();
    set_up_lines();
    set_up_pickers();
    cb_4->clicked += [this] { choose_dish(); };
    cb_3->clicked += [this] { save(); };
    cb_5->clicked += [this] { list_lines(); };
    key += [this](Key pressed) {
        if (pressed == Qt::Key_F5)
            dw_3->retrieve();
    };
    // Category rows are cleared out on opening, because line_is_sound() refuses them and one left
    // in a dish would block its save. The operator hears of this step when it fails.
    open += [] {
        if (const auto [outcome, code] = remove_categories_from_dishes(sqlca()); !outcome)
            tell("提示信息,", code + "清理配菜明细表失败" + outcome.error_text);
    };
}

void w_pc::arrange()
{
    set_size(4200, 2200);
    cb_4->setText("&C 选择菜品");
    cb_2->hide();
    dw_2->setFrameShape(QFrame::NoFrame);
    dw_2->setFixedHeight(56);
    // The tree and the goods list share one place in the window; switch_view() decides which of
    // them is seen.
    setLayout(down({across({grow(holding(gb_3, dw_2)), cb_4, cb_3, cb_5, cb_close}),
                    grow(across({down({grow(holding(gb_2, stacked({tv_1, dw_3}))), across({cbx_1, sle_1})}),
                                 grow(holding(gb_1, dw_1))}))}));
    set_tab_order({dw_1, sle_1, dw_3, cb_3, cb_4, cb_5, cb_close});
    // The dish, the goods to pick from and the dish's goods show their longest names whole where the screen has the
    // room; where it has not, the dish above gives way first, down to its name, and scrolls across for its category;
    // then the goods to pick from, tree and list alike, down to the name that leads the list; then the names of the
    // dish's goods, cut short but whole under the pointer, so that their units and 删除 stay in sight.
    prefer_width(*dw_2, dw_2->whole_width(), dw_2->whole_width_to("dish_dish_name"));
    prefer_width({dw_3, tv_1}, dw_3->whole_width(), dw_3->whole_width_to("goods_name"));
    prefer_width(*dw_1, dw_1->whole_width());
}

void w_pc::set_up_lines()
{
    dw_2->constructor += [this] { set_up_entry(*dw_2); };
    dw_1->constructor += [this] { set_up_entry(*dw_1); };
    delete_by_button(*dw_1);
    // The first action reads the lines again, the second takes the current line off the list; the
    // stored line goes with the next save.
    bind_keys(
        *dw_1, [this] { list_lines(); }, [this] { dw_1->delete_row(dw_1->current_row()); });
    dw_1->itemchanged += [this](const Cell& cell) {
        if (cell.column == "goods_iden")
            dw_1->set_value(cell.row, "goods_goods_name",
                            read_ingredient(sqlca(), cell.text).value_or(Ingredient()).name);
    };
}

void w_pc::set_up_pickers()
{
    cbx_1->constructor += [this] {
        cbx_1->setChecked(true);
        // Called directly, so that the window starts with the tree shown and the list and its
        // search field hidden, in step with the tick.
        switch_view();
    };
    cbx_1->clicked += [this] { switch_view(); };
    sle_1->force_case(LineEdit::Case::lower);
    sle_1->change += [this] { narrow_goods(); };
    sle_1->keydown += [this](Key pressed) { search_key(pressed); };
    set_up_as_source(*dw_4);
    // The tree has a source of its own in dw_4, so the filter that typing sets on dw_3 takes
    // nothing out of the tree.
    tv_1->constructor += [this] { fill_goods_tree(*tv_1, *dw_4); };
    tv_1->clicked += [this](TreeHandle handle) { mark_clicked_item(*tv_1, handle); };
    tv_1->doubleclicked += [this](TreeHandle handle) { add_from_tree(handle); };
    dw_3->constructor += [this] {
        dw_3->dwf_cancel_fk();
        dw_3->retrieve();
    };
    dw_3->doubleclicked += [this] { add_from_list(); };
}

void w_pc::switch_view()
{
    const bool shows_list = !cbx_1->isChecked();
    tv_1->setVisible(!shows_list);
    dw_3->setVisible(shows_list);
    sle_1->setVisible(shows_list);
    if (!shows_list)
        return;
    sle_1->clear();
    sle_1->setFocus();
}

// The picking window leaves its answer in globals().message.text. A "*", or a code for which dw_2
// finds no row, leaves no dish chosen; with "*" dw_2 is not even asked.
void w_pc::choose_dish()
{
    open_window("w_find_pc_cp");
    const QString code = globals().message.text;
    str_dish_code = code != "*" && dw_2->retrieve({code}) > 0 ? code : QString();
    if (str_dish_code.isEmpty())
        return;
    list_lines();
    if (sle_1->isVisible())
        sle_1->setFocus();
}

void w_pc::list_lines()
{
    dw_1->retrieve({str_dish_code});
}

// Text that parses as a number is matched with the start of the code, other text with the start of
// pym. Typing 0101 keeps the rows whose goods_iden has 0101 as its first four characters. The text
// goes in as an argument, so a quote mark in it cannot break the filter expression.
void w_pc::narrow_goods()
{
    const QString typed = sle_1->text();
    dw_3->set_sort("goods_iden a");
    if (typed.isEmpty())
        dw_3->set_filter({});
    else
        dw_3->set_filter(Decimal::parse(typed) ? "left(goods_iden, :n) = :typed" : "left(pym, :n) = :typed",
                         {{"n", typed.size()}, {"typed", typed}});
    // The first match is marked at once, ready for Return; with the field empty no row is marked.
    dw_3->select_only(typed.isEmpty() ? 0 : 1);
}

// Lets the operator work the goods list while the focus stays in the search field: Return adds the
// current goods, other keys go to scroll_by_key and the mark follows the current row.
void w_pc::search_key(Key pressed)
{
    if (dw_3->current_row() < 1)
        return;
    if (pressed == Qt::Key_Return)
        return add_from_search();
    scroll_by_key(*dw_3, pressed);
    dw_3->select_only(dw_3->current_row());
}

bool w_pc::has_dish(QWidget& next_focus)
{
    if (!str_dish_code.isEmpty())
        return true;
    tell("提示:", "请先选择菜品名称!");
    next_focus.setFocus();
    return false;
}

// Needs a current row in dw_3. Both ways here check that first, in search_key() and
// add_from_list(). An is_mx of N makes the goods a category, which put_on_dish() refuses.
Ingredient w_pc::listed_goods() const
{
    const int row = dw_3->current_row();
    return {dw_3->text(row, "goods_iden"), dw_3->value(row, "goods_name"), dw_3->value(row, "goods_unit"),
            dw_3->text(row, "is_mx") == "N"};
}

void w_pc::add_from_search()
{
    if (!has_dish(*sle_1))
        return sle_1->selectAll();
    Ingredient goods = listed_goods();
    goods.unit = {}; // whoever works by keyboard types it next
    put_on_dish(goods);
}

void w_pc::add_from_list()
{
    // The row is tested first, so a double click without a current row brings up no message about
    // the dish.
    if (dw_3->current_row() >= 1 && has_dish(*cb_4))
        put_on_dish(listed_goods());
}

void w_pc::add_from_tree(TreeHandle handle)
{
    const std::optional<TreeItem> item = tv_1->item(handle);
    // An item with an empty code, such as the root, is no goods and is passed over.
    if (!dw_1->accept_text() || !item || !has_dish(*cb_4) || item->data.text().isEmpty())
        return;
    const QString code = item->data.text();
    // Goods that cannot be read are still put forward with their code and the tree's label; save()
    // reads them again and refuses the line if that fails too.
    Ingredient goods = read_ingredient(sqlca(), code).value_or(Ingredient{code});
    goods.name = item->label;
    put_on_dish(goods);
}

void w_pc::put_on_dish(const Ingredient& goods)
{
    if (goods.is_category)
        return tell("提示:", "不是明细!");
    // Goods already on the dish get no second line, which dwf_check_repeat would refuse on saving.
    // Their line keeps its unit and just gets the cursor.
    int row =
        dw_1->find_row("dish_code = :dish and goods_iden = :goods", {{"dish", str_dish_code}, {"goods", goods.code}});
    if (row < 1) {
        row = dw_1->dwf_insert("goods_iden");
        dw_1->set_value(row, "goods_iden", goods.code);
        dw_1->set_value(row, "dish_code", str_dish_code);
        dw_1->set_value(row, "goods_goods_name", goods.name);
        dw_1->set_value(row, "goods_unit", goods.unit);
    }
    go_to_cell(*dw_1, row, "goods_unit");
}

// Tests the line's own columns first and reads the database afterwards. The goods are read afresh
// because a code may have been typed by hand, past the category check in put_on_dish().
bool w_pc::line_is_sound(int row)
{
    if (!dw_1->dwf_check_null("goods_iden", row, "物料编号") || !dw_1->dwf_check_null("dish_code", row, "菜品编号") ||
        !dw_1->dwf_check_repeat({{"goods_iden", "物料编号"}}, row))
        return false;
    const std::optional<Ingredient> goods = read_ingredient(sqlca(), dw_1->text(row, "goods_iden"));
    if (!goods) {
        tell("提示", "保存失败");
    } else if (goods->is_category) {
        tell("提示:", QString("第%1行不是明细").arg(row));
        go_to_cell(*dw_1, row, "goods_iden");
    }
    return goods && !goods->is_category;
}

void w_pc::save()
{
    if (!dw_1->accept_text())
        return;
    // All lines are tested before anything is written, from the last up to row 1, and the first
    // unsound one ends the save.
    for (int row = dw_1->row_count(); row >= 1; --row) {
        if (!line_is_sound(row))
            return;
    }
    tell_saved(dw_1->save());
}
