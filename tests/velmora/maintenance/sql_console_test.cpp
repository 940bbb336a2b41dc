/*
 * Types statements into the w_sql console and checks what it shows, prints, commits or refuses.
 * Queries fill the grid and the row count in st_1, while commands and errors answer with a box and
 * leave the grid alone. The statement in the editor is replaced as a whole before each run.
 */
#include "platform/ui/controls.h"
#include "programs/common/libraries.h"
#include "support/window_test.h"

#include <QTest>

namespace {

using testing::ElementsAre;

class SqlConsole : public WindowTest {
protected:
    SqlConsole()
    {
        register_libraries();
        sql("insert into stock_base values ('a', 1.2345), ('啤酒', null)");
        open("w_sql");
    }

    void run(const QString& statement)
    {
        // The keys go to whatever has the focus, so after a click elsewhere the caller must first
        // give it back to mle_1.
        press(Qt::Key_A, Qt::ControlModifier);
        type(statement);
        press(Qt::Key_F5);
    }
};

TEST_F(SqlConsole, ShowsAndPrintsAnyQueryAfterRunningItOnce)
{
    // Nothing has been queried yet, so there is nothing to print.
    click("cb_3");
    EXPECT_EQ(print_count(), 0);

    int runs = 0;
    // Only counts: with an empty optional the statement still runs, as the rows below show.
    sqlca().intercept = [&](const QString& statement) {
        runs += statement.contains("stock_base");
        return std::optional<QString>();
    };
    control("mle_1").setFocus();
    // A column taken twice and one without a name could not be told apart by name, so the grid's
    // columns are numbered by position.
    run("SELECT goods_iden, SL, sl, 1 + 1 from stock_base order by 1");
    // The hook refers to the local counter and must not outlive it.
    sqlca().intercept = {};
    EXPECT_EQ(runs, 1);
    EXPECT_THAT(shown("dw_1", {"column_1", "column_2", "column_3", "column_4"}),
                ElementsAre("a|1.2345|1.2345|2", "啤酒|||2"));
    EXPECT_EQ(text_of("st_1"), "共 2 行");
    EXPECT_TRUE(grid("dw_1").is_selected(1));
    screenshot("w_sql");
    click("cb_3");
    EXPECT_THAT(last_print(), Includes("1.2345"));
    screenshot_print("w_sql_print");

    control("mle_1").setFocus();
    run("select * from stock_base where sl < 0");
    EXPECT_EQ(text_of("st_1"), "共 0 行");

    // Blanks and comments before a query are no part of it.
    for (const char* commented : {"/* c */ select 7 as seven", "-- c\nselect 7", "\n  select 7"}) {
        // Puts a 1 in the grid, so that the 7 expected next cannot be left over from the pass
        // before.
        run("select 1");
        run(commented);
        EXPECT_THAT(shown("dw_1", {"column_1"}), ElementsAre("7")) << commented;
        EXPECT_EQ(text_of("st_1"), "共 1 行");
    }
}

TEST_F(SqlConsole, CommitsCommandsAtOnceAndSurvivesErrors)
{
    const QString count = "select count(*) from stock_base";
    run(count);
    expect_box("提示信息", "执行完毕！delete from stock_base where goods_iden = 'a'");
    // The editor lowers all letters, those in quotes too. 'A' therefore becomes 'a' and finds the
    // row, which brings the count from 2 to 1.
    run("DELETE from stock_base where goods_iden = 'A'");
    EXPECT_THAT(rows(count), ElementsAre("1"));

    // The last text hides a delete behind a query. It must fail as a whole, and the final count of
    // 1 shows that no row was deleted.
    for (const char* wrong : {"select * from nowhere", "begin", "select :x", "select 'open", "copy dhd to stdout",
                              "insert into layer values (null, null)", "select 1; delete from stock_base"}) {
        expect_box("提示信息", "执行错误:…");
        run(wrong);
    }
    // Still the count from the first query, since neither the delete nor the errors touched the
    // grid.
    EXPECT_THAT(shown("dw_1", {"column_1"}), ElementsAre("2"));

    // A write whose condition finds nothing is told as such; a command without rows of its own is not.
    for (const char* in_vain : {"update stock_base set sl = 1 where goods_iden = 'none'", "delete from dhd",
                                "\ninsert into stock_base select * from stock_base where sl < 0",
                                "/* c */ delete from stock_base where goods_iden = 'none'"}) {
        expect_box("提示信息", "执行错误:");
        run(in_vain);
    }
    expect_box("提示信息", "执行完毕！create index stock_base_sl on stock_base (sl)");
    run("create index stock_base_sl on stock_base (sl)");

    if (!address().is_local()) {
        // FOR UPDATE locks the rows until the transaction ends, so the console must not leave it
        // open after showing them.
        run("select * from stock_base for update");
        EXPECT_FALSE(sqlca().in_transaction());
        expect_box("提示信息", "执行完毕！…");
        run("deallocate all");
    }
    run(count);
    EXPECT_THAT(shown("dw_1", {"column_1"}), ElementsAre("1"));
}

TEST_F(SqlConsole, LowersLettersInPlaceAndSharesItsHeightByTheBar)
{
    type("AD");
    // Typing in the middle shows that lowering the letters does not move the caret: "ad" with "bc"
    // put before the d gives "abcd".
    press(Qt::Key_Left);
    type("BC");
    EXPECT_EQ(control<MultiLineEdit>("mle_1").toPlainText(), "abcd");

    QWidget& bar = control("st_horizontal");
    const int height = grid("dw_1").height();
    QTest::mousePress(&bar, Qt::LeftButton, {}, {9, 1});
    QTest::mouseMove(&bar, {9, 50});
    QTest::mouseRelease(&bar, Qt::LeftButton);
    // The new layout is worked out in the event loop, so sizes are read only after it has run.
    settle();
    EXPECT_EQ(grid("dw_1").height(), height + 50);
    EXPECT_EQ(control("mle_1").y(), bar.geometry().bottom() + 1);
}

} // namespace
