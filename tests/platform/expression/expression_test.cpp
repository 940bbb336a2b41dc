/*
 * Evaluates expression texts against four rows in memory and compares the results as text, so that
 * 0.3 for 0.30 fails too. Values, totals and searches go through a RowSet, which the fixture first
 * gives its layout and then its rows; faulty texts go straight to Expression::parse.
 */
#include "platform/expression/expression.h"

#include "platform/grid/row_set.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

class Expressions : public testing::Test {
protected:
    Expressions()
    {
        Layout layout{.columns = {{"name", ColumnType::text()},
                                  {"price", ColumnType::decimal(2)},
                                  {"notes", ColumnType::text()},
                                  {"made", ColumnType::time()}}};
        // ping and pong need each other, so evaluating ping must end in null instead of recursing
        // for good.
        layout.add(Band::detail, {field("name").drop_down({{"啤酒", "beer"}}), computed("twice", "price * 2"),
                                  computed("ping", "pong + 1"), computed("pong", "ping + 1")});
        lines.set_layout(layout);
        lines.load({{"beer", "0.10", {}, "2004-02-29 21:05:00"}, {"o'clock", "0.20"}, {"果盘", {}}, {"wine", 100}});
    }

    static int error_position(const QString& text)
    {
        const auto parsed = Expression::parse(text, [](const QString& name) { return name == "price" ? 0 : -1; });
        return parsed ? 0 : parsed.error().position;
    }

    RowSet lines;
};

TEST_F(Expressions, ComputeExactlyWithPrecedenceAndNulls)
{
    // Both comparisons with the null notes are null, which if() takes as not true, hence unknown.
    // Rounding to -1 places works as to 0, so 2.5 gives 3. For row 1, twice is 0.20 and its sum
    // over all rows 200.60, together 200.80.
    const std::pair<QString, QString> cases[] = {
        {"price + 0.2", "0.30"},
        {"2 + 3 * 4 - -1", "15"},
        {"10 - 3 - 2", "5"},
        {"(2 + 3) * -2", "-10"},
        {"1 / 0", "null"},
        {"99999999999999999999 * 99999999999999999999 * 99999999999999999999", "null"},
        {"notes + 'x'", "null"},
        {"NAME + \"'s\"", "beer's"},
        {"if(notes = 'x' or notes <> 'x', 'known', 'unknown')", "unknown"},
        {"if(name='beer'and price<=.1, 'y', 'n')", "y"},
        {"if(1 = 1 or 1 = 2 and 1 = 2, 'y', 'n')", "y"},
        {"if(not price > 1 and price = '0.1', 'y', 'n')", "y"},
        {"if(name like 'b_e%' and not name like 'B%' and not name like '%e', 'y', 'n')", "y"},
        {"if(made < '2004-03-01', 'y', 'n')", "y"},
        {"left('果盘大份', 2) + trim('  a ') + left(name, -1)", "果盘a"},
        {"string(made, 'yyyy.mm.dd hh:mm') + string(1234.5, ' ###,###.00')", "2004.02.29 21:05 1,234.50"},
        {"rgb(1, 2, 3)", "197121"},
        {"round(1.5 * 12.33335, 4) + round(-0.125, 2) + round(2.5, -1) + round(notes, 2)", "null"},
        {"string(round(1.5 * 12.33335, 4)) + ' ' + string(round(-0.125, 2)) + ' ' + string(round(2.5, -1))",
         "18.5000 -0.13 3"},
        {"lookupdisplay(name)", "啤酒"},
        {"twice + sum(twice for all)", "200.80"},
        {"max(price for all)", "100.00"},
        {"count(price)", "3"},
        {"ping", "null"},
    };
    for (const auto& [text, expected] : cases) {
        const Value value = lines.evaluate(text, 1);
        EXPECT_EQ(value.is_null() ? "null" : value.text(), expected) << text.toStdString();
    }
}

TEST_F(Expressions, TotalsFollowThePageTheFilterAndEveryChange)
{
    // The last two numbers are the page's first and last row; rows 3 and 4 give 100.00, as row 3
    // has no price.
    EXPECT_EQ(lines.evaluate("sum(price for page)", 1, {1, 2, 1, 2}).text(), "0.30");
    EXPECT_EQ(lines.evaluate("sum(price for page)", 3, {2, 2, 3, 4}).text(), "100.00");

    const auto total = [&] { return lines.evaluate("sum(price for all)", 0).text(); };
    EXPECT_EQ(total(), "100.30");
    lines.set_value(3, "price", 5);
    EXPECT_EQ(total(), "105.30");
    lines.delete_row(1);
    EXPECT_EQ(total(), "105.20");
    lines.set_filter("price < 10");
    EXPECT_EQ(total(), "5.20");
    lines.reset();
    EXPECT_EQ(total(), "0");
}

TEST_F(Expressions, BoundTextIsNeverReadAsAnExpression)
{
    // The result is a row number, 0 when no row matches, or -1 when the search cannot run, here
    // for want of a value for :typed.
    EXPECT_EQ(lines.find_row("name = :typed", {{"typed", "o'clock"}}), 2);
    EXPECT_EQ(lines.find_row("name = :typed", {{"typed", "' or '1'='1"}}), 0);
    EXPECT_EQ(lines.find_row("name = :typed"), -1);
}

TEST_F(Expressions, AFaultyTextNamesItsPlaceHoweverLongItIs)
{
    // Positions count from 1, and a text that ends too soon is faulted just past its end: "price
    // +" has 7 characters, so 8.
    const std::pair<QString, int> cases[] = {{"", 1},           {"price +", 8}, {"price price", 7}, {"1 + cost", 5},
                                             {"(1", 3},         {"'open", 6},   {"1 + left(1)", 5}, {"if(1, 2)", 1},
                                             {"sum(1 for)", 10}};
    for (const auto& [text, position] : cases)
        EXPECT_EQ(error_position(text), position) << text.toStdString();
    // A long chain of - or 1+ is well formed, so the error expected here shows that the parser
    // sets a limit to it.
    for (const QString part : {"(", "-", "not ", "1+", "trim("})
        EXPECT_GT(error_position(part.repeated(100'000) + '1'), 0) << part.toStdString();
}

} // namespace
