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

TEST_F(ReadsAgain, RowsThatCameSinceAreNotReadOver)
{
    fail_reads_of("from stock");
    expect_box("数据库错误", "rehearsed failure");
    Grid& list = open_grid();
    list.insert_row();
    failing = false;
    press(Qt::Key_Down);
    EXPECT_EQ(list.row_count(), 1);
    EXPECT_TRUE(rows("select code from stock").size() == 4);
}

} // namespace
