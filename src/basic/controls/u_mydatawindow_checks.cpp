// What a grid checks before its rows are saved or its window closes.
#include "basic/controls/u_mydatawindow.h"

#include "platform/ui/dialogs.h"

namespace {

const QString no_column = "*";

QString cell_name(int row, const QString& label)
{
    return QString("第%1行的\"%2\"").arg(QString::number(row), label);
}

QString wrong_number(const QString& label)
{
    return QString("请输入正确的\"%1!\"").arg(label);
}

} // namespace

void u_mydatawindow::focus_cell(const QString& column, int row)
{
    setFocus();
    scroll_to_row(row);
    set_current_column(column);
}

void u_mydatawindow::complain(const QString& text, const QString& column, int row)
{
    tell("提示", text);
    focus_cell(column, row);
}

bool u_mydatawindow::dwf_check_null(const QString& column, int row, const QString& label)
{
    if (!text(row, column).remove(' ').isEmpty())
        return true;
    complain(cell_name(row, label) + "应填入数据", column, row);
    return false;
}

bool u_mydatawindow::dwf_check_num_null(const QString& column, int row, const QString& label)
{
    if (!ColumnType::decimal().convert(value(row, column)).is_null())
        return true;
    complain(cell_name(row, label) + "应填入正确的数据", column, row);
    return false;
}

void u_mydatawindow::dwf_check_num(const QString& column, int row, const QString& label)
{
    tell("提示", wrong_number(label));
    set_value(row, column, {});
    focus_cell(column, row);
}

void u_mydatawindow::dwf_check_num_notset(const QString& column, int row, const QString& label)
{
    complain(wrong_number(label), column, row);
}

bool u_mydatawindow::dwf_check_repeat(const std::vector<Labelled>& columns, int row, int* named_second)
{
    return check_unique(columns, row, false, named_second);
}

bool u_mydatawindow::dwf_check_repeat_d(const std::vector<Labelled>& columns, int row, int* named_second)
{
    return check_unique(columns, row, true, named_second);
}

bool u_mydatawindow::check_unique(const std::vector<Labelled>& columns, int row, bool above_only, int* named_second)
{
    if (columns.empty() || columns.front().column == no_column) {
        tell(" 提示", "这个参数啷个会是'*'");
        return false;
    }
    QString condition = "getrow() <> :checked_row";
    Arguments arguments{{"checked_row", row}};
    QStringList labels;
    for (const auto& [column, label] : columns) {
        if (column == no_column)
            continue;
        condition += QString(" and %1 = :%1").arg(column);
        arguments.push_back({column, value(row, column)});
        labels << '"' + label + '"';
    }
    const int twin = find_row(condition, arguments, 1, above_only ? row : row_count());
    if (twin < 1)
        return true;

    const auto [first, second] = above_only ? std::pair(twin, row) : std::pair(row, twin);
    complain(QString("第%1行与第%2行:    \r\n%3有重复,请修改").arg(first).arg(second).arg(labels.join(',')),
             columns.front().column, row);
    if (named_second)
        *named_second = second;
    return false;
}

bool u_mydatawindow::dwf_change_count(bool ask_operator)
{
    accept_text();
    if (!has_changes())
        return false;
    return !ask_operator || !ask("提示", "数据已发生变化,是否退出?", MessageBox::Icon::question);
}
