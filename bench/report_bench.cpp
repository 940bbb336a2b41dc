/*
 * Measures what a yearly report costs beyond the database work it rests on. It fills a year of
 * settlements, then times two row sets that retrieve and draw against the same two queries sent
 * straight to the connection. Both sides share the connection and the period, and the bare side
 * takes its queries from the row sets' own definitions.
 */
#include "bench/bench.h"
#include "platform/database/installation.h"
#include "platform/grid/row_set.h"
#include "platform/report/graph.h"
#include "support/test_database.h"
#include "velmora_inquire/reports/report_layouts.h"

namespace {

/// 100,000 settlements of thirty operators, spread over 2004.
void fill_year(Connection& connection)
{
    QFile schema(":/database/schema/40_billing.sql");
    require(schema.open(QIODevice::ReadOnly) && apply_schema(connection, schema.readAll()));
    // 250 batches of 400 rows make the 100,000. Whole-number division spreads them over the leap
    // year's 366 days: batch 1 falls on 2 January, batch 249 on 30 December, 364 days after the
    // first.
    for (int day = 0; day < 250; ++day) {
        require(!connection
                     .execute("with recursive c(n) as (select 1 union all select n + 1 from c where n < 400) "
                              "insert into velmora_op_js (op_code, js_date, sum_je, md_op_js_sum_je) "
                              "select 'op' || (n % 30), :at, n * 12.25, n * 0.5 from c",
                              {{"at", DateTime{QDate(2004, 1, 1).addDays(day * 366 / 250)}}})
                     .failed());
    }
    require(!connection.commit().failed());
}

// Retrieving the table and the graph, with the table's total and the graph drawn, against their two queries.
const Figure year("report.year", 1.5, [] {
    const TestFolder folder;
    const TestDatabase database;
    Connection connection;
    require(!connection.open(database.address()).failed());
    fill_year(connection);

    const DateTime begin{QDate(2004, 1, 1)};
    // The last millisecond of the year, so that times on its final day fall within the period.
    const DateTime end{QDate(2004, 12, 31), QTime(23, 59, 59, 999)};
    RowSet table;
    RowSet graph;
    table.set_layout(dw_all_op_code_tj_report());
    graph.set_layout(dw_all_op_code_tj_report_pic());
    QImage screen(760, 420, QImage::Format_RGB32);
    const auto report = [&] {
        for (RowSet* rows : {&table, &graph}) {
            rows->set_connection(connection);
            require(rows->retrieve({begin, end}) > 0);
        }
        // Reading the total here puts it within the timed work.
        require(!table.number(0, "compute_3").is_zero());
        QPainter painter(&screen);
        paint_graph(painter, screen.rect(), graph);
    };
    const auto queries = [&] {
        for (const RowSet* rows : {&table, &graph})
            require(!connection.select_rows(rows->definition().query, {{"d_start1", begin}, {"d_end1", end}}).failed());
    };
    return ratio_in_turns({report}, {queries}, 9);
});

} // namespace
