/*
 * Lists the work log of a chosen operator and deletes the listed rows from the database. query()
 * opens the find dialog, reads its answer from the global message text and retrieves with a `like`
 * pattern. clear_listed_rows() marks the rows as deleted, writes that and ends the transaction
 * according to the outcome. The two free functions at the end supply the query and the columns
 * from which a viewer's layout is built.
 */
#include "basic/work_log/log_viewer.h"

#include "basic/globals.h"
#include "basic/work_log/w_7_1_find_log.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/windows.h"

#include <set>

namespace {

/// The pattern that matches `text` and nothing else.
QString literal_pattern(QString text)
{
    // The escape sign must be doubled first; done later, it would double the signs put before "%"
    // and "_". So "a_b!" becomes "a!_b!!".
    return text.replace('!', "!!").replace('%', "!%").replace('_', "!_");
}

// The set keeps one of several rows that are equal in each column, and returns them sorted by
// value instead of in list order.
std::vector<Row> distinct_rows(const RowSet& rows)
{
    std::set<Row> distinct;
    for (int row = 1; row <= rows.row_count(); ++row) {
        Row values;
        for (const Column& column : rows.definition().columns)
            values.push_back(rows.value(row, column.name));
        distinct.insert(std::move(values));
    }
    return {distinct.begin(), distinct.end()};
}

} // namespace

LogViewer::LogViewer(const QString& layout_name) : dw_1(add<u_mydatawindow>("dw_1", layout_name))
{
    setWindowTitle("日志查询");
    setLayout(down({grow(holding(gb_1, dw_1)), across({gap(), cb_3, cb_1, cb_2})}));
    set_tab_order({dw_1, cb_3, cb_1, cb_2});

    dw_1->constructor += [this] {
        u_mydatawindow::dwf_redtext(*dw_1);
        u_mydatawindow::dwf_redxh(*dw_1);
    };
    cb_1->clicked += [this] { query(); };
    cb_3->clicked += [this] { clear_listed_rows(); };
    on_escape([this] { cb_2->clicked(); });
}

void LogViewer::query()
{
    // The dialog is modal, so its answer stands in the message text once this call returns.
    open_window("w_7_1_find_log");
    const QString chosen = globals().message.text;
    // "*" leaves the list as it is. An operator's id is escaped, so that a "_" in it does not
    // match other ids.
    if (chosen != "*")
        dw_1->retrieve({chosen == w_7_1_find_log::everybody ? "%" : literal_pattern(chosen)});
}

void LogViewer::clear_listed_rows()
{
    if (dw_1->row_count() == 0)
        return;
    delete_listed_rows();
    const Outcome deleted = dw_1->write_changes();
    // The transaction ends before the user is told anything, so it does not stay open while a
    // message waits for an answer.
    const Outcome committed = sqlca().conclude(deleted);
    // The list is emptied whatever the outcome; rows that are still in the table come back with
    // the next query.
    dw_1->reset();
    if (!deleted)
        deleterefused();
    tell("提示", committed ? "清除成功" : "清除失败");
}

void LogViewer::delete_listed_rows()
{
    // The log has no key: one statement deletes all equal rows, and a second for them would fail to find any.
    dw_1->load(distinct_rows(*dw_1));
    // Going from the last row up keeps the numbers of the remaining rows valid, since a deletion
    // moves up those below it.
    for (int row = dw_1->row_count(); row >= 1; --row)
        dw_1->delete_row(row);
}

Layout work_log_rows(const QString& module_column, const QString& computer_column)
{
    constexpr auto key = Column::Role::key;
    // Each of the five columns is a key, so a delete finds its row by the whole set of values. The
    // two column names go into the SQL text as they are, while the operator's pattern is passed as
    // an argument.
    return {.query = QString("select start_time, end_time, name, %1, %2 from work_log"
                             " where name like :struser escape '!'"
                             " order by start_time nulls first, end_time nulls first, name")
                         .arg(module_column, computer_column),
            .arguments = {"struser"},
            .columns = {{"start_time", ColumnType::time(), key},
                        {"end_time", ColumnType::time(), key},
                        {"name", ColumnType::text(), key},
                        {module_column, ColumnType::text(), key},
                        {computer_column, ColumnType::text(), key}},
            .update_table = "work_log"};
}

std::vector<Layout::ListColumn> work_log_columns()
{
    return {{"序号", 50, computed("xh", "getrow()").centered()},
            {"登录时间", 155, field("start_time").format_as("[shortdate] [time]")},
            {"退出时间", 155, field("end_time").format_as("[shortdate] [time]")},
            {"用户名", 110, field("name")}};
}
