/*
 * Handles the entry of one row at a time in `dw_1`, with `dw_3` as a lookup list for the column
 * `table_code`. Focus, typing and key events of `dw_1` drive the lookup, while the two buttons add
 * and save the row. After a successful save the entry is emptied, `dw_2` is read again and the
 * next row is begun.
 */
#include "basic/templates/w_basic_up_down_left.h"

#include "platform/ui/dialogs.h"

w_basic_up_down_left::w_basic_up_down_left() : CodeTableSheet(Buttons::left)
{
    cb_1->clicked += [this] { add_entry(); };
    cb_3->clicked += [this] { save_entry(); };
    dw_1->getfocus += [this] {
        // A list that is already open stays as it is when the focus comes back.
        if (dw_3->isHidden() && is_in_table_code())
            start_lookup(dw_1->current_row());
    };
    dw_1->losefocus += [this] {
        if (is_in_table_code())
            dw_3->hide();
    };
    dw_1->editchanged += [this](const Cell& cell) {
        if (cell.column == "table_code")
            narrow_lookup(cell.text);
    };
    dw_1->keydown += [this](Key pressed) {
        if (is_in_table_code())
            scroll_lookup(pressed);
    };
}

void w_basic_up_down_left::follow_column(const Cell& cell)
{
    dw_1->dwf_setbackcolor(cell.column);
    CodeTableSheet::follow_column(cell);
}

void w_basic_up_down_left::narrow_lookup(const QString& prefix)
{
    dw_1->accept_text();
    dw_3->show();
    // Typing "A1" gives the pattern "A1%", which keeps the codes that begin with "A1"; an emptied
    // cell gives "%".
    dw_3->set_filter("table_code like :pattern", {{"pattern", QString(prefix + '%')}});
}

void w_basic_up_down_left::scroll_lookup(Key pressed)
{
    if (pressed == Qt::Key_Up || pressed == Qt::Key_Down)
        dw_3->scroll_rows(pressed == Qt::Key_Up ? -1 : 1);
    else if (pressed == Qt::Key_PageUp || pressed == Qt::Key_PageDown)
        dw_3->scroll_pages(pressed == Qt::Key_PageUp ? -1 : 1);
}

void w_basic_up_down_left::add_entry()
{
    // Refused text, or a first row with unsaved input, keeps a further row from being added.
    if (!dw_1->accept_text() || (dw_1->has_row(1) && dw_1->state(1) == RowState::new_modified))
        return;
    const int row = dw_1->insert_row();
    if (row < 1)
        return;
    dw_1->set_value(row, "id", "");
    // The state is set after `id` is written, so that the row counts as untouched until something
    // is typed into it.
    dw_1->set_state(row, RowState::new_untouched);
    go_to_code();
}

void w_basic_up_down_left::save_entry()
{
    if (dw_1->row_count() == 0 || !dw_1->accept_text())
        return;
    if (dw_1->text(1, "code").isEmpty()) {
        tell("提示", "编号必须输入");
        go_to_code();
        return;
    }
    // A failed save returns before the reset, so the typed row stays for another try.
    if (!dw_1->save()) {
        tell("提示", "数据保存失败");
        return;
    }
    tell("提示", "数据保存成功!");
    dw_1->reset();
    dw_2->retrieve();
    // Raising the click runs add_entry(). The reset has left no first row, so the check there does
    // not stop it.
    cb_1->clicked();
}

void w_basic_up_down_left::go_to_code()
{
    // The column comes first: taking the focus while `table_code` is current would empty that cell.
    dw_1->set_current_column("code");
    dw_1->setFocus();
}
