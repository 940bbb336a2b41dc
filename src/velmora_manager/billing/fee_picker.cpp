/*
 * Offers the valid fee items as a tree or as a list that typing narrows, both filled on the
 * constructor event. A choice is only announced: picked carries the route, and the owner then asks
 * fee() with it for code and name. For the tree that answer comes from lng_handle, which mark()
 * keeps, and otherwise from the list's current row, so these have to be set before picked is
 * raised.
 */
#include "velmora_manager/billing/fee_picker.h"

#include "basic/controls/tree_branch.h"
#include "platform/ui/actions.h"
#include "platform/ui/arrange.h"
#include "velmora/fees/fee_dictionary.h"

Layout dw_velmora_fy_list()
{
    // The left join keeps an item whose unit has no row in basic_unit.
    Layout layout =
        fee_dictionary_items("left join basic_unit on unit_code = fy_unit where is_valid = '1'", {{"unit_name"}});
    layout.add_columns({{"编码", 56, field("item_iden")},
                        {"名称", 96, field("fy_name")},
                        {"单位", 36, field("unit_name").centered()},
                        {"价格", 62, field("price").format_as("#.00")},
                        {"拼音码", 52, field("pym")}});
    layout.add(Band::detail, {current_row_rule(layout.width())});
    return layout;
}

Layout dw_velmora_fy_list_display()
{
    Layout layout = fee_dictionary_items("where is_valid = '1'");
    std::vector<Layout::ListColumn> all;
    for (const Column& column : layout.columns)
        all.push_back({column.name, 90, field(column.name)});
    layout.add_columns(all);
    return layout;
}

FeePicker::FeePicker()
{
    holding(tab_1->add_page("tabpage_1", {}), stacked({tv_3, dw_4}))->layout()->setContentsMargins({});
    setLayout(flush(down({grow(holding(gb_2, tab_1)), across({cbx_1, grow(sle_3)})})));
    tab_1->setFocusPolicy(Qt::NoFocus);
    dw_3->hide();
    dw_3->offer_choices();
    dw_4->offer_choices();
    cbx_1->setChecked(true);
    sle_3->force_case(LineEdit::Case::lower);
    keep_room_when_hidden(sle_3);
    // Called once by hand, since the handler of the switch is attached only below.
    show_chosen_view();

    constructor += [this] {
        set_up_list();
        tv_3->expand_item(fill_tree("费用选项"));
    };
    cbx_1->clicked += [this] { show_chosen_view(); };
    tv_3->clicked += [this](TreeHandle handle) { mark(handle); };
    // Rests on the click that comes first in a double click: mark() has then stored the item.
    tv_3->doubleclicked += [this] { picked(Route::tree); };
    dw_4->doubleclicked += [this] {
        // Rows count from 1, so 0 or less means that there is none to pick.
        if (dw_4->current_row() > 0)
            picked(Route::list);
    };
    sle_3->change += [this] { narrow_list(); };
    sle_3->keydown += [this](Key key) { use_key_of_entry(key); };
}

std::optional<FeePicker::Fee> FeePicker::fee(Route route) const
{
    if (route != Route::tree)
        return Fee{dw_4->text(dw_4->current_row(), "item_iden"), dw_4->text(dw_4->current_row(), "fy_name")};
    const std::optional<TreeItem> item = tv_3->item(lng_handle);
    // An item without data stands for no fee.
    return item && !item->data.is_null() ? std::optional(Fee{item->data.text(), item->label}) : std::nullopt;
}

void FeePicker::set_up_list()
{
    dw_4->lng_select = u_mydatawindow::Selection::none;
    dw_4->change_definition().read_only = true;
    dw_4->dwf_cancel_fk();
    u_mydatawindow::dwf_redtext(*dw_4);
    dw_4->retrieve();
}

TreeHandle FeePicker::fill_tree(const QString& root_label)
{
    tv_3->remove_all();
    // After a failed read the tree still gets its root, so the caller has a handle to expand, and
    // the whole fill is run again at a later action.
    if (dw_3->retrieve() < 0) {
        read_again_at_next_action(*tv_3, [this, root_label] {
            tv_3->expand_item(fill_tree(root_label));
            return dw_3->has_read_rows() ? ReadAgain::read : ReadAgain::failed; // fees to choose from
        });
    }
    std::vector<TreeRow> items;
    for (int row = 1; row <= dw_3->row_count(); ++row) {
        const Value code = dw_3->value(row, "item_iden");
        // The code is also kept as the item's data, where fee() finds it.
        items.push_back({code, dw_3->value(row, "f_item_iden"), {dw_3->text(row, "fy_name"), code}});
    }
    const TreeHandle root = tv_3->insert(0, {root_label, ""});
    build_tree(*tv_3, root, "", items);
    return root;
}

void FeePicker::mark(TreeHandle clicked)
{
    mark_clicked_item(*tv_3, clicked);
    // A click that hits no item keeps the earlier choice.
    if (tv_3->item(clicked))
        lng_handle = clicked;
}

void FeePicker::show_chosen_view()
{
    const bool as_tree = cbx_1->isChecked();
    tv_3->setVisible(as_tree);
    dw_4->setVisible(!as_tree);
    sle_3->setVisible(!as_tree);
    tab_1->setTabText(0, as_tree ? tree_caption : "费用列表");
    if (!as_tree) {
        sle_3->clear();
        sle_3->setFocus();
    }
}

void FeePicker::narrow_list()
{
    const QString typed = sle_3->text();
    // A number is matched with the start of the code, anything else with that of pym: 12 asks for
    // left(item_iden, 2) = 12, and ab for left(pym, 2) = ab. An empty entry lifts the filter.
    const QString by_prefix =
        Decimal::parse(typed) ? "left(item_iden, :length) = :typed" : "left(pym, :length) = :typed";
    dw_4->set_filter(typed.isEmpty() ? QString() : by_prefix, {{"length", typed.size()}, {"typed", typed}});
}

void FeePicker::use_key_of_entry(Key key)
{
    if (dw_4->current_row() < 1)
        return;
    if (key == Qt::Key_Return)
        picked(Route::entry);
    // Return arrives here as well, after the pick.
    scroll_by_key(*dw_4, key);
}
