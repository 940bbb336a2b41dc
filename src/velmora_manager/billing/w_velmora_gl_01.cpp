#include "velmora_manager/billing/w_velmora_gl_01.h"

#include "basic/globals.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/look.h"
#include "velmora_manager/billing/bill_lines.h"
#include "velmora_manager/billing/bill_print.h"

namespace {

void report(const BillingError& error)
{
    tell(error.title, error.text);
}

} // namespace

w_velmora_gl_01::w_velmora_gl_01()
{
    setWindowTitle("开单");
    set_background(this, {166, 202, 240});
    arrange();
    set_up_number_entry();
    set_up_lines();

    open += [this] { start(); };
    resized += [this] { place_open_bills(); };
    key += [this](Key pressed) {
        if (pressed == Qt::Key_Escape)
            cb_close->clicked();
    };
    m_fees->picked += [this](FeePicker::Route route) { add_picked_fee(route); };
    cb_6->clicked += [this] { open_or_give_up_bill(); };
    cb_1->clicked += [this] { save(); };
    cb_3->clicked += [this] { check_out_bill(); };
    cb_2->clicked += [this] { print_bill(*dw_print, m_last_checkout); };
    cb_5->clicked += [this] { cancel(); };
    cb_7->clicked += [this] {
        if (may_discard_changes())
            close();
    };
}

void w_velmora_gl_01::arrange()
{
    for (QWidget* hidden : std::initializer_list<QWidget*>{dw_print, cb_close, cb_4, cb_2})
        hidden->hide();
    sle_2->setFixedWidth(110);
    m_fees->setMinimumWidth(310);
    dw_1->setMinimumWidth(520);
    QLayout* lines = down({grow(holding(gb_1, dw_1)), across({gap(), cb_1, cb_3, cb_5, cb_7})});
    setLayout(down({across({st_1, sle_2, cb_6, gap()}), grow(across({grow(m_fees), grow(lines, 2)}))}));
    dw_1->setFocusPolicy(Qt::ClickFocus); // no tab stop, but Enter leads from its last line to the save button
    set_tab_order(
        {sle_2, cb_6, m_fees->tv_3, m_fees->dw_4, dw_1, cb_1, cb_3, cb_5, m_fees->cbx_1, m_fees->sle_3, cb_7});
}

void w_velmora_gl_01::set_up_number_entry()
{
    set_new_bill_mode(false);
    dw_2->set_connection(sqlca());
    dw_2->change_definition().read_only = true;
    dw_2->setFocusPolicy(Qt::NoFocus);

    sle_2->getfocus += [this] {
        set_background(sle_2, {0, 255, 0});
        sle_2->selectAll();
    };
    sle_2->losefocus += [this] { set_background(sle_2, Qt::white); };
    sle_2->keydown += [this](Key pressed) { use_key_of_number_entry(pressed); };
    sle_2->change += [this] {
        dw_1->reset();
        show_open_bills();
        dw_2->scroll_to_row(1);
        dw_2->select_only(1);
    };
}

void w_velmora_gl_01::set_up_lines()
{
    dw_1->pre_open_set_intial += [this] { dw_1->lng_select = u_mydatawindow::Selection::none; };
    dw_1->constructor += [this] { dw_1->dwf_cancel_fk(); };
    dw_1->buttonclicked += [this](const Hit& hit) {
        if (hit.name() == "b_1")
            delete_current_line();
    };
}

void w_velmora_gl_01::start()
{
    sle_2->setFocus();
    refresh_open_bills();
    show_open_bills();
    d_date = sqlca().now().value();
}

// Choosing the bill

std::int64_t w_velmora_gl_01::typed_number() const
{
    return Value(sle_2->text()).integer();
}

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
    if (pressed == Qt::Key_Return)
        return call_up_bill();
    scroll_by_key(*dw_2, pressed);
    dw_2->select_only(dw_2->current_row());
}

void w_velmora_gl_01::call_up_bill()
{
    if (refuse_while_changed())
        return;
    in_iden = typed_number();
    if (!new_flag) // lines stored under an offered number belong to the guest who took it first
        dw_1->retrieve({in_iden, globals().gstruserid});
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
    dw_2->raise();
}

// No taller than its rows, since it hides the top of the fee tree.
void w_velmora_gl_01::place_open_bills()
{
    const int rows_height = std::clamp(dw_2->row_count(), 1, 6) * Element::line_height;
    dw_2->setGeometry(sle_2->x(), sle_2->geometry().bottom() + 1, sle_2->width(), rows_height + 2 * dw_2->frameWidth());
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
    const std::optional<FeePicker::Fee> fee = m_fees->fee(route);
    if (!dw_1->accept_text())
        return dw_1->setFocus();
    if (!fee)
        return;
    const auto row = add_line(sqlca(), *dw_1, {typed_number(), fee->code, fee->name, globals().gstruserid, d_date});
    if (!row)
        return report(row.error());
    dw_1->scroll_to_row(*row);
    dw_1->set_current_column("jf_number");
    dw_1->setFocus();
}

void w_velmora_gl_01::delete_current_line()
{
    if (dw_1->delete_row(dw_1->current_row()))
        d_yn = true;
}

bool w_velmora_gl_01::accept_typed_quantity()
{
    if (dw_1->accept_text())
        return true;
    tell("提示：", "数据无效,请重新输入!");
    dw_1->setFocus();
    return false;
}

bool w_velmora_gl_01::refuse_while_changed()
{
    if (dw_1->accept_text() && !dw_1->has_changes())
        return false;
    tell("提示", "数据有改动! 请保存");
    return true;
}

bool w_velmora_gl_01::may_discard_changes()
{
    const bool has_changes = !dw_1->accept_text() || dw_1->modified_count() > 0 || d_yn;
    return !has_changes || ask("提示", "是否要放弃所修改的数据？");
}

// The commands

void w_velmora_gl_01::save()
{
    if (!accept_typed_quantity() || !dw_1->has_changes())
        return;
    for (int row = dw_1->row_count(); row >= 1; --row) {
        if (!dw_1->dwf_check_num_null("in_iden", row, "单据编号"))
            return;
    }
    const std::int64_t shown_number = typed_number();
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
    const auto refuse = [](const BillingError& error) {
        report(error);
        return false;
    };
    if (sle_2->text().isEmpty())
        return refuse({"提示：", "请输入编号!"});
    if (!accept_typed_quantity())
        return false;
    if (dw_1->has_changes())
        return refuse({"提示：", "数据有改动，请先保存后再结帐!"});
    return dw_1->row_count() > 0 || refuse({"提示信息:", "客人没有费用!"});
}

void w_velmora_gl_01::check_out_bill()
{
    if (!ask("提示", "是否要结帐？") || !bill_is_ready())
        return;
    const auto checkout = check_out(sqlca(), {{in_iden}, globals().gstruserid, d_date});
    if (!checkout)
        return report(checkout.error());
    m_last_checkout = *checkout;
    tell("提示", "结帐成功!");
    refresh_open_bills();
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
