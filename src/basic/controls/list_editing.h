#pragma once

#include "basic/controls/u_mydatawindow.h"

class w_center;

// What the windows that edit a list of base data have in common.

/// Sets a grid up for typing: no sorting or selecting, the current row in blue, the input method switched on in
/// `chinese_columns` and off in every other column. Its delete button `b_1` shows unless the venue has switched
/// deleting off.
void prepare_for_entry(u_mydatawindow& list, const QString& chinese_columns, const QString& english_columns);

/// Makes every retrieval of `list` count its rows in the wait popup, whose button stops it.
void show_retrieve_progress(w_center& sheet, Grid& list);

/// Brings a cell into view and gives it the focus.
void go_to_cell(Grid& list, int row, const QString& column);

/// A column that must be filled in, and what the operator knows it as.
struct RequiredColumn {
    QString column;
    QString label;
    bool blanks_are_empty = false;
};

/// Looks for an empty cell from the last row up. False when there is one: the operator is told and led there. False
/// too while the list or a drop-down list of it cannot be read, which is told as a failure.
bool check_required(Grid& list, const std::vector<RequiredColumn>& columns);

/// True when nothing would be lost, or the operator gives it up. Text that is still being typed does not count.
bool may_discard_edits(const Grid& list, bool rows_were_deleted);
