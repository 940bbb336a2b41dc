// Keys, clicks, colours and updates. The checks before a save are in u_mydatawindow_checks.cpp.
#include "basic/controls/u_mydatawindow.h"

#include "basic/globals.h"
#include "platform/ui/dialogs.h"

#include <QRegularExpression>

namespace {

const QString blue_when_current = "if(getrow()=currentrow(), rgb(0,0,255), rgb(0,0,0))";

QString error_message(const Outcome& failure, int row)
{
    if (failure.code == Outcome::null_refused)
        return "可能错误是：有些不能为空的字段没赋值";
    // The three texts go in with a single arg() call, so a "%1" inside the error text or the SQL
    // statement is not taken for a placeholder.
    return QString("在第%1行,可能错误是：%2\r\nSQL语句是：\r\n%3")
        .arg(QString::number(row), failure.error_text, failure.statement);
}

template<class Change>
void change_fields(Grid& grid, Change change)
{
    for (Element& element : grid.change_definition().elements) {
        // Headings, lines and other elements keep their look; only fields are changed.
        if (element.kind == Element::Kind::field)
            change(element);
    }
}

} // namespace

u_mydatawindow::u_mydatawindow(const QString& layout_name) : Grid(layout_name)
{
    set_connection(sqlca());
    constructor += [this] { pre_open_set_intial(); };
    // Every click passes through both steps: a text element may sort the list, and a row below 1
    // selects nothing.
    clicked += [this](const Hit& hit) {
        dw_sort(hit);
        dwf_selectrow(hit.row, hit.modifiers);
    };
    enterpressed += [this] {
        if (!enter_tab)
            return 0;
        tab(true);
        return 1;
    };
    keydown += [this](Key pressed) { return left_and_right(pressed); };
    itemerror += [] { return 1; };
    dberror += [](const Outcome& failure, int row) {
        tell("提示信息", error_message(failure, row));
        return 1;
    };
}

// Makes Left and Right leave the cell as Shift+Tab and Tab do, but only from the edge of the text.
// In "abc" Right leaves at caret position 4 and Left at 1; elsewhere the key still moves the
// caret. An empty text or a caret of -1 lets the key leave at once.
bool u_mydatawindow::left_and_right(Key pressed)
{
    const bool forward = pressed == Qt::Key_Right;
    if (!forward && pressed != Qt::Key_Left)
        return false;
    const qsizetype edge = forward ? edit_text().size() + 1 : 1;
    if (caret() != -1 && caret() != edge && !edit_text().isEmpty())
        return false;
    // Later handlers of this key still find the cell in which it was pressed.
    Application::post(this, [this, forward] { tab(forward); });
    return true;
}

void u_mydatawindow::english_to_chinese(const QString& column)
{
    // A column named in both lists flips the current state, and one named in neither leaves it
    // alone.
    const bool wants_chinese = str_chinese.contains(column);
    const bool wants_english = str_english.contains(column);
    if (wants_chinese && wants_english)
        allow_input_method(!allows_input_method());
    else if (wants_chinese || wants_english)
        allow_input_method(wants_chinese);
}

void u_mydatawindow::dw_sort(const Hit& hit)
{
    if (!is_sort || !hit.element || hit.element->kind != Element::Kind::text)
        return;
    // A heading is named after its column with a trailing "_t", which the column's own name may hold inside it too.
    // Any other text, such as a title or "price_total", names no column: it sorts nothing, but the next heading
    // starts afresh.
    const QString name = hit.name();
    const QString column = name.endsWith("_t") ? name.chopped(2) : QString();
    // Clicks on the heading "price_t" sort by "price a", then "price d", then "price a" again.
    // Another heading starts ascending, as does the first click after a text that names no column.
    const bool ascending = sort_flag.isEmpty() || column != sort_flag || !arrow;
    if (!column.isEmpty())
        static_cast<void>(set_sort(column + (ascending ? " a" : " d")));
    sort_flag = column;
    arrow = ascending;
}

void u_mydatawindow::dwf_selectrow(int row, Qt::KeyboardModifiers modifiers)
{
    if (row < 1)
        return;
    // Shift and Ctrl count only in the extended mode. The toggle mode acts as if Ctrl were always
    // held.
    const bool extends = lng_select == Selection::extended && modifiers.testFlag(Qt::ShiftModifier);
    const bool adds = lng_select == Selection::toggle ||
                      (lng_select == Selection::extended && modifiers.testFlag(Qt::ControlModifier));
    if (lng_select != Selection::none) {
        // Row 0 stands for every row. After this clearing the clicked row is unselected, so the
        // switch below always selects it; without the clearing it really toggles.
        if (!adds)
            select_row(0, false);
        if (extends)
            select_range(before_row, row);
        else
            select_row(row, !is_selected(row));
    }
    // A click with Shift alone keeps the anchor. After a click on row 3, Shift on row 7 selects 3
    // to 7, and Shift on row 5 then selects 3 to 5.
    if (adds || !extends)
        before_row = row;
}

void u_mydatawindow::select_range(int from, int to)
{
    // Before any row was clicked there is no anchor, and the range starts at row 1 (row 0 would be every row).
    for (int row = std::max(1, std::min(from, to)); row <= std::max(from, to); ++row)
        select_row(row);
}

void u_mydatawindow::dwf_redtext(Grid& grid)
{
    change_fields(grid, [](Element& element) { element.colored_by(blue_when_current); });
}

void u_mydatawindow::dwf_redxh(Grid& grid)
{
    // Grids without this field may be passed too and stay as they are.
    if (grid.definition().find("xh"))
        grid.object("xh").colored_by(blue_when_current);
}

void u_mydatawindow::dwf_xh(Grid& grid)
{
    if (grid.definition().find("xhwb"))
        grid.object("xhwb").text = "序号";
}

void u_mydatawindow::dwf_cancel_fk()
{
    change_fields(*this, [](Element& element) {
        if (element.edit.kind == EditStyle::Kind::text)
            element.edit.focus_rectangle = false;
    });
}

void u_mydatawindow::dwf_setbackcolor(const QString& column)
{
    // When the text being typed is not accepted, no colour changes.
    if (!accept_text())
        return;
    change_fields(*this, [&](Element& element) {
        // Every other field is set back to white, so one column at most stands out, and a name
        // that no field has clears the colour everywhere.
        element.background_expression = element.name == column ? "rgb(0,255,0)" : "rgb(255,255,255)";
    });
}

// Returns the new row, or the result below 1 when none was inserted, in which case the focus stays
// where it was. Without a column name, the first column of the definition gets the focus.
int u_mydatawindow::dwf_insert(const QString& column)
{
    const int row = insert_row();
    if (row < 1)
        return row;
    scroll_to_row(row);
    if (!column.isEmpty())
        set_current_column(column);
    else if (!definition().columns.empty())
        set_current_column(definition().columns.front().name);
    return row;
}

// Saves the columns of one table out of a grid that may show several. It gives every column a new
// role first, and these roles stay in the definition after the call.
bool u_mydatawindow::dwf_updatetable(const QString& table, const QString& key_columns)
{
    // Splits at anything but letters, digits and underscores, so "in_iden, xh" gives two keys and
    // the underscore stays inside the name.
    static const QRegularExpression separator(R"(\W+)");
    const QStringList keys = key_columns.split(separator, Qt::SkipEmptyParts);
    Layout& rules = change_definition();
    for (Column& column : rules.columns) {
        // The dot keeps a table from matching a longer name: "fy" matches "fy.code" but not
        // "fy_old.code". Columns of other tables are only read.
        if (!column.source.startsWith(table + '.', Qt::CaseInsensitive))
            column.role = Column::Role::read;
        else
            column.role = keys.contains(column.name, Qt::CaseInsensitive) ? Column::Role::key : Column::Role::written;
    }
    rules.update_table = table.toLower();
    return bool(write_changes());
}
