#include "basic/templates/code_table_sheet.h"

#include "basic/globals.h"
#include "basic/printing/gf_print.h"
#include "basic/templates/entry_sheet.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/look.h"

#include <QApplication>

namespace {

void disable_without_greying(QWidget& control)
{
    const QPalette usual = control.palette();
    QPalette colors;
    for (const auto role : {QPalette::Base, QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        colors.setColor(QPalette::Disabled, role, usual.color(QPalette::Active, role));
    control.setPalette(colors);
    control.setEnabled(false);
}

} // namespace

CodeTableSheet::CodeTableSheet(Buttons side)
{
    setWindowTitle("预定");
    arrange(side);

    dw_3->constructor += [this] {
        dw_3->change_definition().read_only = true;
        u_mydatawindow::dwf_redtext(*dw_3);
    };
    set_up_as_source(*dw_3);
    for (u_mydatawindow* grid : {dw_1, dw_2}) {
        set_up_for_typing(*grid);
        grid->constructor += [grid] { grid->dwf_cancel_fk(); };
    }
    dw_2->constructor += [this] { dw_2->retrieve(); };
    dw_1->itemfocuschanged += [this](const Cell& cell) { follow_column(Cell(cell)); };
    mark_cancelling(*cb_2);
    cb_2->clicked += [this] { cancel_entry(); };
    cb_5->clicked += [this] { print_list(); };
}

void CodeTableSheet::arrange(Buttons side)
{
    dw_1->setFrameShape(QFrame::NoFrame);
    dw_1->setFixedHeight(size_of_units(0, 412).height());
    const Place grids = grow(holding(gb_1, down({dw_1, grow(dw_2)})));
    const Place buttons = down({cb_1, cb_2, cb_3, cb_5, cb_4, gap()});
    setLayout(side == Buttons::left ? across({buttons, grids}) : across({grids, buttons}));
    set_tab_order({cb_1, dw_1, cb_3, cb_5, cb_4});

    // The lookup list floats over both grids, and is worked from the entry grid alone.
    dw_3->setGeometry(rect_of_units(side == Buttons::left ? 1682 : 1207, 364, 837, 944));
    disable_without_greying(*dw_3);
    dw_3->raise();
}

void CodeTableSheet::follow_column(const Cell& cell)
{
    if (cell.column == "table_code")
        start_lookup(cell.row);
    else
        end_lookup();
}

void CodeTableSheet::start_lookup(int row)
{
    dw_3->show();
    dw_1->set_value(row, "table_code", "");
    dw_1->editchanged({row, "table_code", ""});
}

void CodeTableSheet::end_lookup()
{
    const bool was_left_empty = dw_1->value(1, "table_code") == Value("");
    if (!was_left_empty && dw_3->row_count() == 0) {
        dw_1->setFocus();
        dw_1->set_current_column("table_code");
        return;
    }
    if (!was_left_empty && dw_3->current_row() < 1)
        dw_1->set_value(1, "table_code", "");
    dw_3->hide();
}

void CodeTableSheet::cancel_entry()
{
    sqlca().rollback();
    dw_1->reset();
    dw_2->retrieve();
}

void CodeTableSheet::print_list()
{
    if (set_printer(ledger_printer) != -1) {
        dw_2->print();
        return;
    }
    for (int tone = 0; tone < 3; ++tone)
        QApplication::beep();
    tell("提示：", "没有设置打印机 或 设置打印机失败!");
    gf_print(*dw_2);
}
