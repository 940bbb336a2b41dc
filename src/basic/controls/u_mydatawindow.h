#pragma once

#include "platform/grid/grid.h"

/// The data-entry grid on which nearly every list and form stands. It works on sqlca(), sorts by a click on a
/// heading, selects rows, lets Enter and the arrow keys leave a cell, and checks its rows before they are saved.
class u_mydatawindow : public Grid {
public:
    enum class Selection { none, single, toggle, extended };

    /// A column, and what the operator knows it as.
    struct Labelled {
        QString column;
        QString label;
    };

    explicit u_mydatawindow(const QString& layout_name = {});

    Event<> pre_open_set_intial{this, "pre_open_set_intial"}; ///< raised by `constructor`, for setting the flags below

    Selection lng_select = Selection::single; ///< what a click on a row selects
    bool is_sort = false;                     ///< a click on a heading sorts by its column
    bool enter_tab = true;                    ///< Enter moves on like Tab
    QString str_chinese;                      ///< names of the columns that want the input method on
    QString str_english;                      ///< and of those that want it off

    void dw_sort(const Hit& hit);
    void dwf_selectrow(int row, Qt::KeyboardModifiers modifiers = {});
    /// Switches the input method as the column wants it.
    void english_to_chinese(const QString& column);

    /// Draws the current row in blue.
    static void dwf_redtext(Grid& grid);
    /// The same in the sequence-number column `xh` alone.
    static void dwf_redxh(Grid& grid);
    /// Heads the sequence numbers "序号".
    static void dwf_xh(Grid& grid);
    /// Takes the focus rectangle off the text cells.
    void dwf_cancel_fk();
    /// Paints this column green and all others white.
    void dwf_setbackcolor(const QString& column);

    // A check that fails tells the operator which cell is wrong and puts the focus there.

    bool dwf_check_null(const QString& column, int row, const QString& label);
    bool dwf_check_num_null(const QString& column, int row, const QString& label);
    /// Reports a wrong number and empties its cell.
    void dwf_check_num(const QString& column, int row, const QString& label);
    /// Reports a wrong number and leaves it.
    void dwf_check_num_notset(const QString& column, int row, const QString& label);
    /// False when another row has the same values in these columns. `named_second` gets the row that the message
    /// names second. A further column named "*" is none.
    bool dwf_check_repeat(const std::vector<Labelled>& columns, int row, int* named_second = nullptr);
    /// The same among the rows above `row`.
    bool dwf_check_repeat_d(const std::vector<Labelled>& columns, int row, int* named_second = nullptr);
    /// Whether there are unsaved changes that must stay; with `ask_operator`, he may give them up.
    bool dwf_change_count(bool ask_operator);

    /// Appends a row and goes to `column` in it, or to the first column. Answers the new row.
    int dwf_insert(const QString& column = {});
    /// Writes the changed rows to one of the query's tables, without committing or clearing the marks.
    bool dwf_updatetable(const QString& table, const QString& key_columns);
    /// A hook for descendants.
    virtual int uf_save_sql(const QString& /*table*/, const QString& /*parameter*/) { return 1; }

private:
    /// Lets Left and Right leave a cell at its edges. True when the key does so.
    bool left_and_right(Key pressed);
    void select_range(int from, int to);
    /// Tells the operator what is wrong, then puts the focus on the cell.
    void complain(const QString& text, const QString& column, int row);
    void focus_cell(const QString& column, int row);
    bool check_unique(const std::vector<Labelled>& columns, int row, bool above_only, int* named_second);

    int before_row = 0; ///< the anchor of an extended selection
    QString sort_flag;  ///< the column of the last sort by heading
    bool arrow = false; ///< that sort was ascending
};
