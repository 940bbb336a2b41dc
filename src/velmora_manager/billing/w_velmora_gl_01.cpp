/*
 * Drives a window in which a typed or offered number decides which lines dw_1 shows. Editing the
 * number empties the lines and brings up the list in dw_2; Return then reads the lines stored
 * under that number. Picked fees are charged to the typed number, and save() hands the lines to
 * save_bill(), whose answer may be another number than the one shown. new_flag marks a number that
 * is merely offered, and d_yn remembers a deleted line so that closing or cancelling asks first.
 */
#include "velmora_manager/billing/w_velmora_gl_01.h"

#include "basic/globals.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/open_lists.h"
#include "velmora_manager/billing/bill_lines.h"

w_velmora_gl_01::w_velmora_gl_01() : ConsoleWindow("dw_velmora_fyk")
{
    arrange();
    set_up_number_entry();

    open += [this] { start(); };
    resized += [this] { place_open_bills(); };
    line_deleted += [this] { d_yn = true; };
    m_fees->picked += [this](FeePicker::Route route) { add_picked_fee(route); };
    cb_6->clicked += [this] { open_or_give_up_bill(); };
    cb_1->clicked += [this] { save(); };
    cb_3->clicked += [this] { check_out_bill(); };
    cb_5->clicked += [this] { cancel(); };
    cb_7->clicked += [this] {
        if (may_discard_changes())
            close();
    };
}

void w_velmora_gl_01::arrange()
{
    cb_close->hide(); // only Esc closes without a question
    sle_2->setFixedWidth(110);
    setLayout(down({across({st_1, sle_2, cb_6, gap()}), grow(work_area(cb_7))}));
    dw_1->setFocusPolicy(Qt::ClickFocus); // no tab stop, but Enter leads from its last line to the save button
    set_tab_order(
        {sle_2, cb_6, m_fees->tv_3, m_fees->dw_4, dw_1, cb_1, cb_3, cb_5, m_fees->cbx_1, m_fees->sle_3, cb_7});
}

void w_velmora_gl_01::set_up_number_entry()
{
    set_new_bill_mode(false);
    dw_2->set_connection(sqlca());
    dw_2->change_definition().read_only = true;
    // The list never takes the keyboard; use_key_of_number_entry() passes it the keys typed in the
    // entry.
    dw_2->setFocusPolicy(Qt::NoFocus);
    new ListBelow(*sle_2, *dw_2); // a visual aid: Tab closes it and goes on, and the number stays as typed

    highlight_focus(sle_2);
    sle_2->keydown += [this](Key pressed) { use_key_of_number_entry(pressed); };
    // The lines on the screen belong to the number they were read for, so an edit of that number
    // has to empty them.
    sle_2->change += [this] {
        dw_1->reset();
        show_open_bills();
        dw_2->scroll_to_row(1);
        dw_2->select_only(1);
    };
}

void w_velmora_gl_01::start()
{
    sle_2->setFocus();
    refresh_open_bills();
    show_open_bills();
}

// Choosing the bill

std::int64_t w_velmora_gl_01::typed_number() const
{
    return Value(sle_2->text()).integer();
}

// The flag, the lock on the entry and the button's caption change together here. An offered number
// cannot be edited, because save() passes it on along with the flag.
void w_velmora_gl_01::set_new_bill_mode(bool is_new)
{
    new_flag = is_new;
    sle_2->setReadOnly(is_new);
    cb_6->setText(is_new ? "&N 取消开单" : "&N 开单");
}

void w_velmora_gl_01::open_or_give_up_bill()
{
    if (refuse_while_changed())
        return;
    if (new_flag) {
        set_new_bill_mode(false);
        wf_reset();
        return sle_2->setFocus();
    }
    // The number is fetched before anything is cleared, so a failure leaves the screen as it was.
    const RowOutcome offered = next_bill_number(sqlca());
    if (!offered)
        return tell("提示", "提取编号失败!" + offered.error_text);
    wf_reset();
    set_new_bill_mode(true);
    sle_2->setText(offered.value().text());
    dw_2->hide();
}

void w_velmora_gl_01::use_key_of_number_entry(Key pressed)
{
    // Return takes the number as typed, not the highlighted row; other keys just move the
    // highlight.
    if (pressed == Qt::Key_Return)
        return call_up_bill();
    scroll_by_key(*dw_2, pressed);
    dw_2->select_only(dw_2->current_row());
}

void w_velmora_gl_01::call_up_bill()
{
    if (refuse_while_changed())
        return;
    // check_out_bill() settles in_iden and not the text of the entry, so this is where the bill to
    // settle is fixed.
    in_iden = typed_number();
    if (!new_flag) // lines stored under an offered number belong to the guest who took it first
        dw_1->retrieve({in_iden});
    dw_2->hide();
}

void w_velmora_gl_01::refresh_open_bills()
{
    dw_2->retrieve({globals().gstruserid});
    place_open_bills();
}

void w_velmora_gl_01::show_open_bills()
{
    place_open_bills();
    dw_2->show();
}

void w_velmora_gl_01::place_open_bills()
{
    hang_below(*sle_2, *dw_2, sle_2->width());
}

// The lines

void w_velmora_gl_01::add_picked_fee(FeePicker::Route route)
{
    const bool from_tree = route == FeePicker::Route::tree;
    if (sle_2->text().isEmpty()) {
        tell(from_tree ? "提示:" : "提示：", "编号为空!");
        if (!from_tree)
            sle_2->setFocus();
        return;
    }
    charge({typed_number()}, route);
}

bool w_velmora_gl_01::refuse_while_changed()
{
    // accept_text() comes first to bring a cell still being edited into the grid; text that it
    // rejects counts as a change too.
    if (dw_1->accept_text() && !dw_1->has_changes())
        return false;
    tell("提示", "数据有改动! 请保存");
    return true;
}

bool w_velmora_gl_01::may_discard_changes()
{
    // Unlike refuse_while_changed(), this lets the user give the changes up. Deleted lines count
    // through d_yn, beside the modified ones.
    const bool has_changes = !dw_1->accept_text() || dw_1->modified_count() > 0 || d_yn;
    return !has_changes || ask("提示", "是否要放弃所修改的数据？");
}

// The commands

void w_velmora_gl_01::save()
{
    if (!accept_typed_quantity() || !dw_1->has_changes())
        return;
    // One line without a number stops the whole save before anything is stored.
    for (int row = dw_1->row_count(); row >= 1; --row) {
        if (!dw_1->dwf_check_num_null("in_iden", row, "单据编号"))
            return;
    }
    const std::int64_t shown_number = typed_number();
    // The answer is compared with the number on the screen: if 120 was shown and 121 comes back,
    // the message names 121. On an error the lines and new_flag stay as they are, so the save can
    // be repeated.
    const auto number = save_bill(sqlca(), *dw_1, {{shown_number}, new_flag});
    if (!number) {
        report(number.error());
        return dw_1->setFocus();
    }
    tell("提示", *number == shown_number ? "保存成功" : QString("保存成功\n编号：%1").arg(*number));
    d_yn = false;
    set_new_bill_mode(false);
    refresh_open_bills();
    wf_reset();
    sle_2->setFocus();
}

bool w_velmora_gl_01::bill_is_ready()
{
    if (!sle_2->text().isEmpty())
        return lines_are_ready();
    tell("提示：", "请输入编号!");
    return false;
}

void w_velmora_gl_01::check_out_bill()
{
    // The tests run from left to right and the first refusal ends the command, so nothing is
    // settled before the question is answered and the lines are ready.
    if (!ask("提示", "是否要结帐？") || !bill_is_ready() || !check_out_lines({in_iden}))
        return;
    tell("提示", "结帐成功!");
    refresh_open_bills();
    // Runs the handlers of cb_2 while the lines are still in the grid, which wf_reset() then
    // empties.
    cb_2->clicked();
    wf_reset();
}

void w_velmora_gl_01::cancel()
{
    if (!may_discard_changes())
        return;
    refresh_open_bills();
    wf_reset();
    sle_2->setFocus();
}

void w_velmora_gl_01::wf_reset()
{
    sle_2->clear();
    dw_1->reset();
}
