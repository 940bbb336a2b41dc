/*
 * Holds the steps that list windows share: setting a grid up for typing, showing the progress of a
 * retrieval, and checking before a save or before edits are dropped. The first two attach handlers
 * that keep references to the grid or the sheet, so these must outlive the events.
 */
#include "basic/controls/list_editing.h"

#include "basic/globals.h"
#include "basic/windows/w_center.h"
#include "basic/windows/w_process_bar.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/windows.h"

void prepare_for_entry(u_mydatawindow& list, const QString& chinese_columns, const QString& english_columns)
{
    list.is_sort = false;
    list.lng_select = u_mydatawindow::Selection::none;
    list.enter_tab = true;
    list.str_chinese = chinese_columns;
    list.str_english = english_columns;
    list.dwf_cancel_fk();
    u_mydatawindow::dwf_redtext(list);
    // Only the exact setting "no" hides the button; an empty or different one leaves it visible.
    list.object("b_1").visible = globals().del_flag != "no";
    list.itemfocuschanged += [&list](const Cell& cell) {
        list.english_to_chinese(cell.column);
        // Then the windows' own rule: only the Chinese columns are typed with the input method, also those that
        // neither list names.
        list.allow_input_method(list.str_chinese.contains(cell.column));
    };
}

void show_retrieve_progress(w_center& sheet, Grid& list)
{
    list.retrievestart += [] { open_window("w_process_bar"); };
    list.retrieverow += [&sheet](int row) {
        // Searched for at each row, because the popup may have been closed meanwhile.
        if (auto* popup = find_window<w_process_bar>())
            popup->st_1->setText(QString("检索到%1行").arg(row));
        return sheet.cancel_retrieve ? 0 : 1;
    };
    list.retrieveend += [&sheet] {
        sheet.cancel_retrieve = true;
        if (auto* popup = find_window<w_process_bar>())
            popup->close();
    };
}

void go_to_cell(Grid& list, int row, const QString& column)
{
    list.setFocus();
    list.scroll_to_row(row);
    list.set_current_column(column);
}

bool check_required(Grid& list, const std::vector<RequiredColumn>& columns)
{
    if (!list.is_read_as_shown())
        return false; // an empty cell of a list that is not read whole says nothing of what was typed
    // Stops at the first gap it meets, so the operator gets one message per attempt. With gaps in
    // rows 2 and 5, row 5 is named first; within a row, the order of `columns` decides.
    for (int row = list.row_count(); row >= 1; --row) {
        for (const RequiredColumn& required : columns) {
            const QString text = list.text(row, required.column);
            // A cell holding only spaces counts as empty just for columns that ask for it.
            if (!(required.blanks_are_empty ? text.trimmed() : text).isEmpty())
                continue;
            tell("提示", QString("第%1行的【%2】不能为空").arg(row).arg(required.label));
            go_to_cell(list, row, required.column);
            return false;
        }
    }
    return true;
}

bool may_discard_edits(const Grid& list, bool rows_were_deleted)
{
    // The question appears only if something would be lost. The caller reports deleted rows
    // itself.
    return (list.modified_count() == 0 && !rows_were_deleted) || ask("提示", "是否要放弃所修改的数据？");
}
