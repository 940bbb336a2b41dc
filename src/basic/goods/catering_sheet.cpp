#include "basic/goods/catering_sheet.h"

#include "basic/controls/list_editing.h"
#include "basic/globals.h"
#include "basic/printing/gf_print.h"
#include "platform/ui/dialogs.h"
#include "platform/values/gbk.h"

#include <QApplication>

void CateringSheet::set_up_entry(u_mydatawindow& list)
{
    list.lng_select = u_mydatawindow::Selection::none;
    list.dwf_cancel_fk();
    u_mydatawindow::dwf_redtext(list);
    u_mydatawindow::dwf_redxh(list);
}

void CateringSheet::obey_del_flag(Grid& list)
{
    list.object("b_1").visible = globals().del_flag != "no";
}

void CateringSheet::delete_by_button(Grid& list)
{
    list.buttonclicked += [&list](const Hit& hit) {
        if (hit.name() == "b_1")
            list.delete_row(list.current_row());
    };
}

void CateringSheet::bind_keys(Grid& list, const std::function<void()>& reload, const std::function<void()>& remove)
{
    list.keydown += [reload, remove](Key pressed) {
        if (pressed == Qt::Key_F5)
            reload();
        else if (pressed == Qt::Key_Delete)
            remove();
        return pressed == Qt::Key_F5 || pressed == Qt::Key_Delete;
    };
}

void CateringSheet::save_coded_list(u_mydatawindow& list, const u_mydatawindow::Labelled& code)
{
    if (list.accept_text() && list.dwf_change_count(false) && changed_rows_are_sound(list, code))
        tell_saved(list.save());
}

bool CateringSheet::changed_rows_are_sound(u_mydatawindow& list, const u_mydatawindow::Labelled& code,
                                           const std::vector<u_mydatawindow::Labelled>& required)
{
    for (int row = list.row_count(); row >= 1; --row) {
        if (list.state(row) == RowState::unchanged)
            continue;
        const auto is_filled = [&](const auto& cell) { return list.dwf_check_null(cell.column, row, cell.label); };
        if (!is_filled(code) || !list.dwf_check_repeat({code}, row) || !std::ranges::all_of(required, is_filled))
            return false;
    }
    return true;
}

bool CateringSheet::file_under(Grid& list, const QString& parent, const QString& code_column,
                               const QString& parent_column)
{
    for (int row = 1; row <= list.row_count(); ++row) {
        if (!list.text(row, code_column).startsWith(parent)) {
            tell("提示", QString("第%1行,请不要更改前%2位").arg(row).arg(to_gbk(parent).size()));
            go_to_cell(list, row, code_column);
            list.select_text(1, static_cast<int>(parent.size()));
            return false;
        }
        if (list.text(row, parent_column) != parent)
            list.set_value(row, parent_column, parent);
    }
    return true;
}

void CateringSheet::tell_saved(const Outcome& outcome)
{
    tell("提示", outcome ? "保存成功" : "保存失败");
}

void CateringSheet::print_on_ledger(Grid& list, bool beeps_without_printer)
{
    if (set_printer(ledger_printer) != -1) {
        list.print();
        return;
    }
    if (beeps_without_printer)
        beep_three_times();
    tell_no_printer();
    gf_print(list);
}

void CateringSheet::tell_no_printer()
{
    tell("提示：", "没有设置打印机 或 设置打印机失败!");
}

void CateringSheet::beep_three_times()
{
    for (int count = 0; count < 3; ++count)
        QApplication::beep();
}
