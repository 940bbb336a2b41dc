#include "support/stock_fixture.h"

namespace {

/// Goods whose unit is chosen from a drop-down list of the units, which are rows of their own.
class ReadsAgain : public StockFixture {
protected:
    ReadsAgain()
    {
        sql("create table unit_type (code varchar(2), name varchar(4))");
        sql("insert into unit_type values ('p', '瓶'), ('t', '听')");
        register_layout("d_unit_types", [] {
            return Layout{.query = "select code, name from unit_type order by code",
                          .columns = {{"code", ColumnType::text(2)}, {"name", ColumnType::text(4)}}};
        });
    }

    static Layout goods_with_units()
    {
        Layout layout = stock_list();
        for (Element& element : layout.elements) {
            if (element.name == "unit_type")
                element.drop_down("d_unit_types", "name", "code");
        }
        return layout;
    }

    /// Makes every read that contains `fragment` fail while `failing` holds.
    void fail_reads_of(const QString& fragment)
    {
        sqlca().intercept = [this, fragment](const QString& sql) -> std::optional<QString> {
            if (failing && sql.contains(fragment))
                return "rehearsed failure";
            return std::nullopt;
        };
    }

    bool failing = true;
};

TEST_F(ReadsAgain, WhatAGridCouldNotReadIsToldOnceAndReadAtTheNextActionInItsWindow)
{
    for (const char* table : {"from stock", "from unit_type"}) {
        SCOPED_TRACE(table);
        failing = true;
        fail_reads_of(table);
        expect_box("数据库错误", "rehearsed failure");
        Grid& list = open_grid(goods_with_units());
        press(Qt::Key_Down); // the read fails again, and is not told again
        failing = false;
        press(Qt::Key_Down);
        EXPECT_THAT(shown("dw_1", {"name", "unit_type"}),
                    testing::ElementsAre("啤酒|瓶", "cola|听", "红酒|瓶", "tea|x"));
        EXPECT_TRUE(list.read_again());
        list.window()->close();
        settle();
    }
}

TEST_F(ReadsAgain, RowsAddedSinceStayAfterTheRowsRead)
{
    fail_reads_of("from stock");
    expect_box("数据库错误", "rehearsed failure");
    Grid& list = open_grid();
    list.insert_row();
    list.set_value(1, "code", "new");
    failing = false;
    press(Qt::Key_Down); // not while the cashier works in the rows
    EXPECT_EQ(list.row_count(), 1);
    control("cb_save").setFocus();
    press(Qt::Key_Space); // reads, and saves nothing yet
    EXPECT_THAT(shown("dw_1", {"code"}), testing::ElementsAre("01", "02", "03", "04", "new"));
    EXPECT_EQ(list.current_row(), 5);
    EXPECT_TRUE(rows("select code from stock").size() == 4);
}

/// A command that reads again rows that the window did not show ends there, for the cashier to see them first; one
/// in a list of choices goes on.
TEST_F(ReadsAgain, ACommandThatBringsRowsTheWindowDidNotShowEndsThere)
{
    for (const bool offers_choices : {false, true}) {
        SCOPED_TRACE(offers_choices);
        failing = true;
        fail_reads_of("from stock");
        expect_box("数据库错误", "rehearsed failure");
        Grid& list = open_grid();
        if (offers_choices)
            list.offer_choices();
        int clicks = 0;
        control<Button>("cb_save").clicked += [&clicks] { ++clicks; };
        click("cb_save"); // the read fails again: the command goes on
        EXPECT_EQ(clicks, 1);

        failing = false;
        click("cb_save");
        EXPECT_EQ(list.row_count(), 4);
        EXPECT_EQ(clicks, offers_choices ? 2 : 1);
        click("cb_save");
        EXPECT_EQ(clicks, offers_choices ? 3 : 2);
        list.window()->close();
        settle();
    }
}

} // namespace
