#include "velmora_manager/billing/console_window.h"

#include "basic/globals.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/look.h"
#include "velmora_manager/billing/bill_lines.h"
#include "velmora_manager/billing/bill_print.h"

ConsoleWindow::ConsoleWindow(const QString& lines_layout) : dw_1(add<u_mydatawindow>("dw_1", lines_layout))
{
    setWindowTitle("开单");
    set_background(this, {166, 202, 240});
    for (QWidget* hidden : std::initializer_list<QWidget*>{dw_print, cb_4, cb_2})
        hidden->hide();

    open += [this] { d_date = sqlca().now().value(); };
    on_escape([this] { cb_close->clicked(); });
    cb_2->clicked += [this] { print_bill(*dw_print, m_last_checkout); };
    dw_1->pre_open_set_intial += [this] { dw_1->lng_select = u_mydatawindow::Selection::none; };
    dw_1->constructor += [this] { dw_1->dwf_cancel_fk(); };
    dw_1->retrieveend += [this] { reprice(*dw_1); };
    dw_1->itemchanged += [this](const Cell& cell) { return refuses_change(cell) ? 1 : 0; };
    dw_1->buttonclicked += [this](const Hit& hit) {
        if (hit.name() == "b_1" && dw_1->delete_row(dw_1->current_row()))
            line_deleted();
    };
}

QLayout* ConsoleWindow::work_area(QWidget* close_button)
{
    // The lines always show their columns and D 删除. The fee list shows its own whole where the screen has the room,
    // and otherwise gives way first and scrolls across; the tree in its place is as wide. Where that is not enough,
    // the lines' names give way, cut short but whole under the pointer, before the fees keep less than a code and most
    // of a name, the room that they had on a screen 1024 pixels wide before names were shown whole.
    constexpr int fees_at_least = 250;
    prefer_width({m_fees->dw_4, m_fees->tv_3}, m_fees->dw_4->whole_width(), fees_at_least);
    const Layout& design = dw_1->definition();
    prefer_width(*dw_1, design.width(), design.width() - design.yield());
    QLayout* lines = down({grow(holding(gb_1, dw_1)), across({gap(), cb_1, cb_3, cb_5, close_button})});
    return across({grow(m_fees), grow(lines, 2)});
}

void ConsoleWindow::highlight_focus(LineEdit* entry)
{
    entry->getfocus += [entry] {
        set_background(entry, {0, 255, 0});
        entry->selectAll();
    };
    entry->losefocus += [entry] { set_background(entry, Qt::white); };
}

void ConsoleWindow::hang_below(const QWidget& entry, Grid& list, int width)
{
    const int height =
        list.definition().height(Band::header) + std::clamp(list.row_count(), 1, 6) * Element::line_height;
    list.setGeometry(entry.x(), entry.geometry().bottom() + 1, width, height + 2 * list.frameWidth());
    list.raise();
}

bool ConsoleWindow::knows_opening_time()
{
    if (!d_date.is_null())
        return true;
    const RowOutcome now = sqlca().now();
    if (!now) {
        tell("提示", "提取服务器时间数据失败." + now.error_text);
        return false;
    }
    d_date = now.value();
    return true;
}

void ConsoleWindow::report(const BillingError& error)
{
    tell(error.title, error.text);
}

void ConsoleWindow::charge(const Bill& bill, FeePicker::Route route)
{
    if (!knows_opening_time())
        return;
    if (!dw_1->accept_text())
        return dw_1->setFocus();
    const std::optional<FeePicker::Fee> fee = m_fees->fee(route);
    if (!fee)
        return;
    const auto row =
        add_line(sqlca(), *dw_1, {bill.number, fee->code, fee->name, globals().gstruserid, d_date, bill.room_code});
    if (!row)
        return report(row.error());
    dw_1->scroll_to_row(*row);
    dw_1->set_current_column("jf_number");
    dw_1->setFocus();
}

bool ConsoleWindow::makes_totals_too_large(const Cell& cell, const Value& value) const
{
    // A failed look is no reason to refuse: the save looks again.
    const auto totals = totals_after(sqlca(), *dw_1, {cell.row, cell.column, value});
    return totals && !totals->fit();
}

bool ConsoleWindow::refuses_change(const Cell& cell)
{
    if (cell.column == "mian_flag") {
        if (!makes_totals_too_large(cell, cell.text))
            return false;
        // A click leaves no typed text behind for a later look to refuse, so it is told now.
        tell("提示：", "数据无效,请重新输入!");
        return true;
    }
    if (cell.column != "jf_number")
        return false;
    const std::optional<Value> quantity = dw_1->definition().column(cell.column).type.parse(cell.text);
    return quantity && (!amount_fits(*dw_1, cell.row, quantity->number()) || makes_totals_too_large(cell, *quantity));
}

bool ConsoleWindow::accept_typed_quantity()
{
    if (dw_1->accept_text())
        return true;
    tell("提示：", "数据无效,请重新输入!");
    dw_1->setFocus();
    return false;
}

bool ConsoleWindow::lines_are_ready()
{
    if (!accept_typed_quantity())
        return false;
    if (dw_1->has_changes())
        tell("提示：", "数据有改动，请先保存后再结帐!");
    else if (dw_1->row_count() == 0)
        tell("提示信息:", "客人没有费用!");
    else
        return true;
    return false;
}

bool ConsoleWindow::check_out_lines(const Bill& bill)
{
    if (!knows_opening_time())
        return false;
    const auto checkout = check_out(sqlca(), {bill, globals().gstruserid, d_date, shown_lines(*dw_1)});
    if (checkout) {
        m_last_checkout = *checkout;
        return true;
    }
    report(checkout.error());
    if (checkout.error().shows_stale_lines)
        dw_1->retrieve_again();
    return false;
}
