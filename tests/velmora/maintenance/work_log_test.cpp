/*
 * Lists the work log in its two viewers, narrows it to one operator through the chooser
 * w_7_1_find_log, and clears what is listed. The constructor fills the log with four rows for two
 * operators. Because the chooser opens during the click on cb_1, its steps are registered just
 * before that click.
 */
#include "programs/common/libraries.h"
#include "support/window_test.h"

namespace {

class WorkLog : public WindowTest {
protected:
    WorkLog()
    {
        register_libraries();
        // In an SQL LIKE pattern the underscore matches any character, so 'a_1' would also find
        // 'ab1'. Clearing one of these operators must spare the other.
        sql("insert into user_password (userid) values ('ab1'), ('a_1')");
        logged("ab1", "2004-01-03 19:00:00.123");
        logged("a_1", "2004-01-02 19:00:00");
        // This row and the next are identical, so both have to be listed and cleared without
        // anything to tell them apart.
        logged("a_1", "2004-01-01 19:00:00");
        logged("a_1", "2004-01-01 19:00:00");
    }

    void logged(const QString& who, const QString& when)
    {
        sql("insert into work_log (start_time, end_time, name, app_name, computer_name, compu_name)"
            " values (:at, :at, :who, '夜总会', 'desk-1', 'front-1')",
            {{"who", who}, {"at", Value(when).time()}});
    }

    void in_chooser(std::function<void()> steps)
    {
        when_opened("w_7_1_find_log", std::move(steps));
        click("cb_1");
    }

    void list_everybody()
    {
        // Return without a choice accepts the default, which is all operators.
        in_chooser([&] { press(Qt::Key_Return); });
    }

    void list_and_clear_one_operator(const QString& viewer)
    {
        open(viewer);
        click("cb_3"); // nothing is listed yet
        list_everybody();
        // The rows are numbered by time and not by order of entry. The first two are the identical
        // ones, so the comparison starts at number 3.
        EXPECT_EQ(shown("dw_1", {"xh", "start_time", "name"}).mid(2),
                  QStringList({"3|2004-01-02 19:00:00|a_1", "4|2004-01-03 19:00:00|ab1"}));
        screenshot(viewer);
        in_chooser([&] {
            screenshot("w_7_1_find_log");
            click("dw_1", 1, "str_employ");
            pick("dw_1", "a_1");
            click("cb_1");
        });
        // Comes in after the listing and belongs to the same operator. Clearing must leave it,
        // because the user has never seen it.
        logged("a_1", "2004-01-09 19:00:00");
        expect_box("提示", "清除成功");
        click("cb_3");
        EXPECT_EQ(rows("select name from work_log order by start_time"), QStringList({"ab1", "a_1"}));
        EXPECT_EQ(grid("dw_1").row_count(), 0);
        press(Qt::Key_Escape);
        EXPECT_FALSE(is_open(viewer));
    }
};

TEST_F(WorkLog, ClearsOnlyTheListedRowsOfTheChosenOperator)
{
    list_and_clear_one_operator("w_log");
}

TEST_F(WorkLog, SoDoesTheViewerOfTheOtherColumns)
{
    list_and_clear_one_operator("w_7_1_log");
}

TEST_F(WorkLog, AnUnconfirmedChoiceKeepsTheList)
{
    open("w_log");
    list_everybody();
    in_chooser([&] {
        Grid& choice = grid("dw_1");
        EXPECT_EQ(choice.choices(choice.object("str_employ")).front().text, "全部用户");
        // Escape leaves the chooser open. Closing the window, and cb_2 in the second round, are
        // ways out without confirming, and after both the four rows are still listed.
        press(Qt::Key_Escape);
        EXPECT_TRUE(is_open("w_7_1_find_log"));
        find_window("w_7_1_find_log")->QWidget::close();
    });
    in_chooser([&] { click("cb_2"); });
    EXPECT_EQ(grid("dw_1").row_count(), 4);
}

TEST_F(WorkLog, ThePickedOperatorCanGiveWayToAllAgain)
{
    open("w_7_1_log");
    in_chooser([&] {
        click("dw_1", 1, "str_employ");
        pick("dw_1", "全部用户");
        // Picks one operator in between, so that a condition left over from that choice would
        // shorten the list.
        pick("dw_1", "ab1");
        pick("dw_1", "全部用户");
        click("cb_1");
    });
    EXPECT_EQ(grid("dw_1").row_count(), 4);
}

TEST_F(WorkLog, AFailedClearingDeletesNothing)
{
    open("w_log");
    list_everybody();
    // A failed commit leaves cb_3 enabled for another try.
    fail_statement("COMMIT");
    expect_box("提示", "清除失败");
    click("cb_3");
    EXPECT_TRUE(control("cb_3").isEnabled());

    list_everybody();
    // Here a step fails during the clearing itself, which shows a box of its own first and leaves
    // cb_3 disabled. All four rows are back after both failures.
    fail_step(2);
    expect_box("提示信息", "在第…");
    expect_box("提示", "清除失败");
    click("cb_3");
    EXPECT_FALSE(control("cb_3").isEnabled());
    EXPECT_EQ(rows("select count(*) from work_log"), QStringList{"4"});
}

} // namespace
