/*
 * Lets the operator edit the fee dictionary through a tree of categories and a list of the items
 * under the chosen one. A click in the tree stores the node's handle in lng_handle, and listing,
 * adding, saving and cancelling all get the parent code from it through chosen_code. Edits stay in
 * the list until save_items has checked and written them; then the list is emptied and the tree is
 * built again with nothing chosen. d_yn records that a row was deleted since the last save. The
 * rest shares the width between the two panes.
 */
#include "velmora_jc/dictionary/w_velmora_dictionary.h"

#include "basic/controls/list_editing.h"
#include "basic/globals.h"
#include "platform/ui/actions.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/look.h"
#include "platform/values/gbk.h"
#include "velmora_jc/dictionary/dictionary_layouts.h"
#include "velmora_jc/dictionary/fee_items.h"

namespace {

constexpr int plain_picture = 1;
constexpr int marked_picture = 2;
constexpr int narrowest_pane = 120;

void tell_has_children()
{
    tell("提示：", "此数据项有子项,请先删除其子项目.");
}

} // namespace

w_velmora_dictionary::w_velmora_dictionary()
{
    arrange();
    set_up_splitter();
    cb_4->constructor += [this] { cb_4->setFocus(); };
    // The list opens on the top level, so the root is chosen as if it had been clicked: what is shown is saved.
    tv_1->constructor += [this] { fill_tree("夜总会费用设置", TreeChoice::root); };
    dw_1->constructor += [this] { set_up_list(); };
    tv_1->clicked += [this](TreeHandle handle) { choose_node(handle); };
    cb_4->clicked += [this] { add_item(); };
    cb_3->clicked += [this] { save_items(); };
    mark_cancelling(*cb_5);
    mark_cancelling(*cb_2);
    cb_5->clicked += [this] { cancel_edits(); };
    cb_1->clicked += [this] { dw_1->print(); };
    cb_2->clicked += [this] {
        if (may_discard_edits(*dw_1, d_yn))
            close();
    };
    on_escape([this] { cb_close->clicked(); });
}

void w_velmora_dictionary::arrange()
{
    setWindowTitle("费用字典设置");
    remove_close_box();
    set_size(5400, 2200);
    set_background(this, dictionary_background);
    cb_close->hide();
    dw_3->hide();
    tv_2->hide();
    // This fixes the maximum as well as the minimum, which is why the code that widens the tree
    // later has to raise the maximum too.
    gb_2->setFixedWidth(m_tree_width);
    QLayout* panes = across({holding(gb_2, tv_1), st_vertical, grow(holding(gb_1, dw_1))});
    panes->setSpacing(0);
    setLayout(down({grow(panes), across({down({st_1, st_2}), gap(), cb_4, cb_3, cb_5, cb_1, cb_2})}));
    set_tab_order({tv_1, dw_1, cb_4, cb_3, cb_5, cb_1, cb_2});
    // The list takes the room that its longest names need where the screen has it, and gives way no further than to
    // show the name and 拼音码 whole, scrolling across for the rest.
    prefer_width(*dw_1, dw_1->whole_width(), dw_1->whole_width_to("pym"));
}

void w_velmora_dictionary::set_up_splitter()
{
    st_vertical->setFixedWidth(6);
    st_vertical->setCursor(Qt::SplitHCursor);
    st_vertical->il_hiddencolor = dictionary_background;
    set_background(st_vertical, dictionary_background);
    st_vertical->rbuttondown += [this] { set_background(st_vertical, Qt::black); };
    st_vertical->buttonup += [this] { set_background(st_vertical, st_vertical->il_hiddencolor); };
    st_vertical->mousemove += [this](const Mouse& mouse) {
        if (!(mouse.buttons & Qt::LeftButton))
            return;
        // The cashier's own split holds: the list gives up the room that it prefers, down to its name and 拼音码, and
        // scrolls across for the rest.
        m_tree_width = std::clamp(st_vertical->x() + mouse.position.x() - gb_2->x(), narrowest_pane, widest_tree());
        m_is_split_by_hand = true;
        wf_resizepanel();
    };
    // The panel keeps its automatic width here until the bar has been dragged, as wf_resizepanel
    // returns at once without a split by hand.
    open += [this] { wf_resizepanel(); };
}

// Measuring changes the window: the list first loses its claim to its preferred width and the
// layout is run again, so that the widths read below are current. With a tree of 300, a list of
// 700 and a list minimum of 450, the tree may grow to 550.
int w_velmora_dictionary::widest_tree()
{
    // The smaller of the two is taken so that the list's minimum is never raised here.
    stop_preferring(*dw_1, std::min(dw_1->minimumWidth(), dw_1->whole_width_to("pym")));
    layout()->activate();
    // The result is not below narrowest_pane, which std::clamp relies on: its upper limit must not
    // be less than its lower one.
    return std::max(narrowest_pane, gb_2->width() + gb_1->width() - gb_1->minimumSizeHint().width());
}

// Compares the room that the longest labels need, with the frame's margins, with what the tree
// has. A split made by hand wins over it, and the tree is not made narrower.
void w_velmora_dictionary::widen_tree_to_its_labels()
{
    const QMargins around = gb_2->contentsMargins() + gb_2->layout()->contentsMargins();
    const int wanted = tv_1->whole_width() + around.left() + around.right();
    if (m_is_split_by_hand || wanted <= gb_2->minimumWidth())
        return;
    if (is_on_show()) { // a longer name has come: the tree takes what the list can give
        // With a tree of 300 now, 420 wanted and at most 380 to be had, the tree gets 380. If the
        // list can give nothing, it keeps its 300.
        const int width = std::max(gb_2->width(), std::min(wanted, widest_tree()));
        stop_preferring(*gb_2, width);
        gb_2->setMaximumWidth(width);
        layout()->activate();
    } else { // the tree gives way after the list, where the screen lacks the room for both
        prefer_width(*gb_2, wanted, m_tree_width);
        gb_2->setMaximumWidth(wanted);
    }
}

// Applies the operator's split. The preference must go first, or it would compete with the fixed
// width.
void w_velmora_dictionary::wf_resizepanel()
{
    if (!m_is_split_by_hand)
        return;
    stop_preferring(*gb_2, m_tree_width);
    gb_2->setFixedWidth(m_tree_width);
    layout()->activate();
}

void w_velmora_dictionary::set_up_list()
{
    prepare_for_entry(*dw_1, "fy_name fy_ename remark", "item_code  pym price");
    show_retrieve_progress(*this, *dw_1);
    dw_1->keydown += [this](Key pressed) {
        if (pressed == Qt::Key_F5)
            list_children();
    };
    dw_1->itemfocuschanged += [this](const Cell& cell) {
        // A click in the tree also moves the current cell, and must leave the stored mnemonics alone.
        if (cell.column == "item_code" && dw_1->hasFocus() && dw_1->accept_text())
            dw_1->set_value(cell.row, "item_code", dw_1->value(cell.row, "item_iden"));
    };
    dw_1->buttonclicked += [this](const Hit& hit) { delete_item(hit); };
    // This is the same code that fill_tree gives the root node, so the list agrees with the node
    // chosen at the start.
    dw_1->retrieve({""});
}

// With no node chosen, adding, saving and cancelling do nothing until the operator clicks in the
// tree again.
void w_velmora_dictionary::re_init()
{
    fill_tree("费用设置选择", TreeChoice::none);
}

// Rebuilds the tree from a fresh read of the dictionary. The handles of the old nodes end with
// remove_all, so lng_handle is set anew at once, to the new root or to 0 for no choice.
void w_velmora_dictionary::fill_tree(const QString& root_label, TreeChoice choice)
{
    tv_1->remove_all();
    const TreeHandle root = tv_1->insert(0, {root_label, ""});
    lng_handle = choice == TreeChoice::root ? root : 0;
    if (dw_3->retrieve() < 0) {
        // After a failed read the tree is left with its root, and the next action on it tries
        // again. The label is captured by value because the retry runs after this call has ended.
        read_again_at_next_action(*tv_1, [this, root_label] {
            // The tree held only its root, which stays chosen if it was.
            fill_tree(root_label, lng_handle == 0 ? TreeChoice::none : TreeChoice::root);
            if (!dw_3->has_read_rows())
                return ReadAgain::failed;
            // The retry reports whether rows came or the read succeeded with none, which differs
            // from a further failure.
            return dw_3->row_count() > 0 ? ReadAgain::shown : ReadAgain::read;
        });
    }
    add_tr(*dw_3, "", root);
    tv_1->expand_item(root);
    tv_1->select(root);
    widen_tree_to_its_labels();
}

// Turns flat rows into nodes, which build_tree hangs under each other by the parent's code. An
// item "Tea" with the mnemonic "0103" reads "Tea(0103)", and the node carries the item's code as
// its data, which chosen_code reads back.
void w_velmora_dictionary::add_tr(const RowSet& items, const QString& father, TreeHandle handle)
{
    std::vector<TreeRow> rows;
    for (int row = 1; row <= items.row_count(); ++row) {
        const Value code = items.value(row, "item_iden");
        const QString label = items.text(row, "fy_name") + "(" + items.text(row, "item_code") + ")";
        rows.push_back({code, items.value(row, "f_item_iden"), {label, code}});
    }
    build_tree(*tv_1, handle, father, rows);
}

void w_velmora_dictionary::choose_node(TreeHandle handle)
{
    const std::optional<TreeItem> item = tv_1->item(handle);
    if (!item)
        return;
    // The root, on level 1, keeps its picture. Below it each click switches between the two
    // pictures, so a second click on a node takes the mark away.
    if (tv_1->level(handle) > 1)
        tv_1->set_picture(handle, item->picture == plain_picture ? marked_picture : plain_picture);
    // The handle must be stored before the list is read, because list_children asks chosen_code
    // for it.
    lng_handle = handle;
    list_children();
}

// The code is looked up in the tree at each call, so it cannot differ from the node; without a
// chosen node the result is empty and the callers stop.
std::optional<QString> w_velmora_dictionary::chosen_code() const
{
    const std::optional<TreeItem> item = tv_1->item(lng_handle);
    return item ? std::optional(item->data.text()) : std::nullopt;
}

void w_velmora_dictionary::list_children()
{
    if (const auto code = chosen_code())
        dw_1->retrieve({*code});
}

void w_velmora_dictionary::add_item()
{
    const auto parent_code = chosen_code();
    if (!dw_1->accept_text() || !parent_code)
        return;
    // The number returned serves as the new row's number and as the end of the loop that gives the
    // parent's code to the rows up to it.
    const int added = dw_1->dwf_insert("item_iden");
    for (int row = 1; row <= added; ++row)
        dw_1->set_value(row, "f_item_iden", *parent_code);
    // The new code starts as the parent's, since check_code demands that prefix; saved without an
    // addition it would be refused as the same as the parent.
    dw_1->set_value(added, "item_iden", *parent_code);
    dw_1->set_value(added, "item_code", *parent_code);
    dw_1->set_value(added, "is_mx", "Y");
    dw_1->set_value(added, "is_valid", "1");
    dw_1->set_value(added, "price", 0);
    go_to_cell(*dw_1, added, "item_iden");
    // The cursor goes behind the prefix: for the parent "01" that is position 3 with nothing
    // selected, and typing "03" gives "0103".
    dw_1->select_text(static_cast<int>(parent_code->size()) + 1, 0);
    // This must come last, as the defaults set above would otherwise count as the operator's
    // input.
    dw_1->set_state(added, RowState::new_untouched);
}

void w_velmora_dictionary::delete_item(const Hit& hit)
{
    const int row = dw_1->current_row();
    if (row < 1 || hit.name() != "b_1")
        return;
    // Children are looked for before the row goes, since deleting a category would leave its items
    // without a parent. A failed query refuses the deletion as well, with a message of its own.
    const std::optional<bool> has_children = has_stored_children(sqlca(), *dw_1, row);
    if (!has_children)
        return tell("提示：", "无法检查此数据项是否有子项,没有删除.");
    if (*has_children)
        return tell_has_children();
    // The row leaves the list here; the database follows when the items are saved. d_yn lets
    // may_discard_edits know of the deletion.
    dw_1->delete_row(row);
    d_yn = true;
}

// The checks run from the cheapest to those that query the database, and the first that fails ends
// the save with the edits still in the list.
void w_velmora_dictionary::save_items()
{
    const auto parent_code = chosen_code();
    if (!parent_code || !dw_1->accept_text() || !dw_1->dwf_change_count(false))
        return;
    if (!check_required(*dw_1, {{"item_iden", "编码", true}, {"fy_name", "费用名称"}, {"fy_unit", "单位"}}) ||
        !codes_are_sound(*parent_code))
        return;
    if (!save_fee_items(sqlca(), *dw_1, *parent_code))
        return tell("提示", "保存失败");
    tell("提示", "保存成功");
    d_yn = false;
    // Codes and names may have changed, so the list is emptied and the tree is read again, not
    // patched.
    dw_1->reset();
    re_init();
}

bool w_velmora_dictionary::codes_are_sound(const QString& parent_code)
{
    // The check stops at the first faulty row, so the operator gets one message and the cursor
    // goes to one place.
    for (int row = 1; row <= dw_1->row_count(); ++row) {
        const CodeFault fault = check_code(sqlca(), *dw_1, row, parent_code);
        if (fault != CodeFault::none) {
            report(fault, row, parent_code);
            return false;
        }
    }
    return true;
}

void w_velmora_dictionary::report(CodeFault fault, int row, const QString& parent_code)
{
    const int prefix = static_cast<int>(parent_code.size());
    switch (fault) {
    case CodeFault::same_as_parent:
        tell("提示:", "编码不能与父项编码相同!");
        go_to_cell(*dw_1, row, "item_iden");
        return dw_1->select_text(prefix, prefix);
    case CodeFault::prefix_changed:
        // The message counts GBK bytes while the selection counts characters. For "0102" both are
        // 4, but a prefix of two Chinese characters is announced as 4 and selected as 2.
        tell("提示", QString("第%1行,请不要更改前%2位").arg(row).arg(to_gbk(parent_code).size()));
        go_to_cell(*dw_1, row, "item_iden");
        return dw_1->select_text(1, prefix);
    case CodeFault::has_children:
        tell_has_children();
        return go_to_cell(*dw_1, row, "item_iden");
    // An unreadable answer ends here: the operator can correct nothing in the row, so the cursor
    // is not moved.
    default:
        return tell("提示", "保存失败");
    }
}

void w_velmora_dictionary::cancel_edits()
{
    // The node is tested first, so without one no question is asked. Reading the list again is
    // what throws the edits away.
    if (chosen_code() && may_discard_edits(*dw_1, d_yn))
        list_children();
}
