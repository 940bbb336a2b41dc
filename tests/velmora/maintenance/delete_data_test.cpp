/*
 * Works through the w_delete_data dialog, which empties the stock tables with cb_3 and the
 * database log with cb_1. Failures are injected one after another in the same open dialog, and the
 * tables are read after each to see how far the work got.
 */
#include "programs/common/libraries.h"
#include "support/window_test.h"

namespace {

using testing::ElementsAre;

class DeleteData : public WindowTest {
protected:
    void in_dialog(const std::function<void()>& steps)
    {
        register_libraries();
        when_opened("w_delete_data", [&] {
            steps();
            // Leaves the dialog, so the steps must not close it themselves.
            click("cb_2");
        });
        open_window("w_delete_data");
    }
};

TEST_F(DeleteData, EmptiesTheStockWhollyOrOnlyMarksIt)
{
    sql("insert into stock_input values (0)");
    sql("insert into stock_base values ('a', 1)");
    sql("insert into stock_input_lock values ('lock', 1, 1)");
    // Gives the mark in stock_input and then the number of goods, so "1", "1" means marked but not
    // emptied. Once stock_input is empty, only the count remains.
    const QString stock = "select tool from stock_input union all select count(*) from stock_base";
    in_dialog([&] {
        screenshot("w_delete_data");
        // A failed first commit leaves the mark at 0. The later failures find it already committed
        // as 1, but the goods are still there.
        const std::array<const char*, 4> failures[] = {
            {"COMMIT", "提示-2", "更新清空标志失败…", "0"},
            {"stock_output_tk", "提示2", "清空数据表失败", "1"},
            {"into stock_output_lock", "提示15", "置出库锁缺省数据失败", "1"}};
        for (const auto& [statement, title, text, mark] : failures) {
            fail_statement(statement);
            expect_box(title, text);
            click("cb_3");
            EXPECT_THAT(rows(stock), ElementsAre(mark, "1"));
        }
        fail_step(21); // the last commit
        expect_box("提示", "清空数据表失败…");
        click("cb_3");
        expect_box("提示", "清空数据表成功");
        click("cb_3");
    });
    EXPECT_THAT(rows(stock), ElementsAre("0"));
    // Each lock table ends with one default row, and the old "lock" row is gone.
    EXPECT_THAT(rows("select * from stock_input_lock union all select * from stock_output_lock"),
                ElementsAre("unlock|0|0", "unlock|0|0"));
}

TEST_F(DeleteData, TruncatesTheLogOnlyAfterYes)
{
    sql("insert into dhd values (1)");
    in_dialog([this] {
        // Answering no runs no checkpoint, so this failure waits for the first yes.
        fail_statement("checkpoint");
        expect_box("警告", "是否真的日志数据吗?", no);
        click("cb_1");
        for (const char* outcome : {"清日志失败…", "清空数据表成功"}) {
            expect_box("警告", "是否真的日志数据吗?", yes);
            expect_box("提示", outcome);
            click("cb_1");
        }
    });
    // QFileInfo also gives 0 for a file that does not exist, so the check holds without a local
    // database too.
    EXPECT_EQ(QFileInfo(address().database + ".sqlite3-wal").size(), 0);
}

} // namespace
