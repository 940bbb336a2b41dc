/*
 * Builds graph data from rows held in memory and checks the two axes, the summed values and the
 * ticks. The tests go through graph_of(), which sets the layout before it loads rows whose cells
 * stand in column order.
 */
#include "platform/report/graph_data.h"

#include "platform/grid/row_set.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

GraphData graph_of(std::vector<Row> values)
{
    Layout layout;
    layout.columns = {{"month", ColumnType::text()}, {"who", ColumnType::text()}, {"amount", ColumnType::money()}};
    layout.graph.category_column = "month";
    layout.graph.series_column = "who";
    layout.graph.value_column = "amount";
    RowSet rows;
    rows.set_layout(layout);
    rows.load(std::move(values));
    return GraphData(rows);
}

TEST(GraphData, OrdersItsAxesAndAddsUpEqualRows)
{
    const GraphData data =
        graph_of({{"2004-01", "b", 5}, {"2003-12", "b", 7}, {"2004-01", "a", 0}, {"2004-01", "b", 1}});
    EXPECT_EQ(data.categories, QStringList({"2003-12", "2004-01"}));
    EXPECT_EQ(data.series, QStringList({"a", "b"}));
    // A key is the series index, then the category index: {1, 0} is b in 2003-12, and {1, 1} adds
    // 5 + 1.
    EXPECT_EQ(data.values, (decltype(data.values){{{0, 1}, 0}, {{1, 0}, 7}, {{1, 1}, 6}}));
}

TEST(GraphData, TheValueAxisHoldsZeroAndEveryColumn)
{
    using Ticks = std::vector<Decimal>;
    EXPECT_EQ(graph_of({}).ticks, Ticks({0, 1}));
    EXPECT_EQ(graph_of({{"m", "a", 1501}}).ticks, Ticks({0, 500, 1000, 1500, 2000}));
    EXPECT_EQ(graph_of({{"m", "a", -30}, {"m", "b", 60}}).ticks, Ticks({-40, -20, 0, 20, 40, 60}));
}

} // namespace
