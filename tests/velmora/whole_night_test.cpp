/*
 * Plays whole working shifts through the menu, from entering bills to the settlement and its
 * report, and checks the amounts in the database. The helpers build on each other: serve_guest
 * enters a bill, saves it, calls it up by its number and checks it out, after which
 * settle_takings_at_desk settles the operator's takings. Further tests interrupt this path with a
 * failing statement or a stopped server.
 */
#include "platform/ui/menu.h"
#include "support/books.h"
#include "support/test_database.h"
#include "velmora/program_test.h"
#include "velmora_manager/billing/checkout.h"
#include "velmora_manager/settlement/settlement.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The program from the login on, through its menu.
class WholeNight : public ProgramTest {
protected:
    WholeNight()
    {
        start_as("system");
        sql("insert into user_password (userid, username, password) values ('wangfang', '王芳', '1')");
        sql("insert into x_single_app_menu (userid, menu_name, app_menu_name) values "
            "('wangfang', 'm_14', 'm_velmora_main_menu'), ('wangfang', 'm_17', 'm_velmora_main_menu'),"
            "('wangfang', 'm_20', 'm_velmora_main_menu')");
        sql("insert into basic_unit (unit_code, unit_name) values ('01', '两')");
        sql("insert into velmora_fy_dictionary (item_iden, f_item_iden, fy_name, fy_unit, price, is_mx, is_valid) "
            "values ('1', '', '龙井', '01', 33.3333, 'Y', '1')");
    }

    // Ends with the quantity just typed and nothing saved; callers go on with save_and_call_up.
    void enter_bill(const QString& quantity)
    {
        press(Qt::Key_F4);
        click("cb_6");
        double_click_item("tv_3", "龙井");
        type(quantity);
    }

    void save_and_call_up()
    {
        // The number is read before saving, because it is typed in again afterwards to call the
        // bill up.
        const QString number = text_of("sle_2");
        expect_box("提示", "保存成功");
        click("cb_1");
        type(number);
        press(Qt::Key_Return);
    }

    void serve_guest(const QString& quantity)
    {
        enter_bill(quantity);
        save_and_call_up();
        expect_box("提示", "是否要结帐？", yes);
        expect_box("提示", "结帐成功!");
        click("cb_3");
    }

    void settle_takings_at_desk()
    {
        choose_menu("m_17");
        // Announced once the window is open and before the click that settles.
        expect_box("提示", "操作员结算成功!");
        click("cb_2");
        click("cb_1");
    }
};

TEST_F(WholeNight, TwoShiftsAddUpToTheReportToTheLastPlace)
{
    // At 33.3333 each, one unit makes 33.3333 and 2.5 make 83.33325, rounded to 83.3333: together
    // 116.6666 for system. The 3 units of the second shift make 99.9999, and the report's total is
    // 216.6665.
    serve_guest("1");
    serve_guest("2.5");
    screenshot("console_in_frame");
    settle_takings_at_desk();
    when_opened("w_change_shift", [this] {
        pick("ddlb_1", "wangfang");
        fill("sle_1", "1");
        click("cb_1");
    });
    choose_menu("m_16");
    serve_guest("3");
    settle_takings_at_desk();

    choose_menu("m_20");
    // The date window opens from the click on cb_2 below; a start in 2000 takes in both
    // settlements.
    when_opened("w_datetime", [this] {
        fill("em_date1", "2000-01-01");
        click("cb_ok");
    });
    click("cb_2");
    EXPECT_THAT(rows("select op_code, sum_je from velmora_op_js order by 1"),
                ElementsAre("system|116.6666", "wangfang|99.9999"));
    EXPECT_EQ(grid("dw_1").text(0, "compute_1"), "216.6665");
    EXPECT_THAT(book_violations(sqlca()), IsEmpty());
}

TEST_F(WholeNight, AMessageLeftOpenStopsNoOtherWorkstation)
{
    enter_bill("1");
    save_and_call_up();
    Connection elsewhere;
    ASSERT_TRUE(elsewhere.open(address()));
    // Runs while the desk's message is still on the screen. A second connection then checks out
    // the same bill and settles the takings, which works only if the failed checkout has released
    // its locks before showing the message.
    dialog_answerer().box = [&](const MessageBox& box) {
        if (box.title == "提示信息3:") {
            EXPECT_TRUE(check_out(elsewhere, {{1}, "system"}));
            EXPECT_TRUE(settle_takings(elsewhere, "system"));
        }
        return yes;
    };
    fail_statement("qovu_jz");
    click("cb_3");
    // One unit at 33.3333, taken once: the failed checkout adds nothing to the other
    // workstation's.
    EXPECT_THAT(rows("select sum_je from velmora_op_js"), ElementsAre("33.3333"));
}

/// The program through a real restart of its PostgreSQL server.
using WholeNightServerRestart = ServerRestart<WholeNight>;

TEST_F(WholeNightServerRestart, TheDeskReportsFailuresWhileItsServerIsDownAndGoesOnOnceItIsBack)
{
    enter_bill("1");
    save_and_call_up();
    {
        // The server is down for just this block and comes back when the object goes out of scope.
        const StoppedTestServer stopped;
        expect_box("提示", "是否要结帐？", yes);
        expect_box("提示信息1:", "插入入住客人夜总会费用信息失败!…");
        click("cb_3");
        // Changes the bill on the screen while it cannot be stored, so that the save after the
        // block has something to write.
        click("dw_1", 1, "mian_flag");
        expect_box("提示", "保存失败");
        click("cb_1");
    }
    EXPECT_EQ(print_count(), 0);
    // The row is as it was before the server stopped.
    EXPECT_THAT(rows("select in_iden, mian_flag from velmora_fyk"), ElementsAre("1|null"));

    expect_box("提示", "保存成功");
    // The change survived the failed save in the window, so a second click stores it without
    // entering it again.
    click("cb_1");
    EXPECT_THAT(rows("select in_iden, mian_flag from velmora_fyk"), ElementsAre("1|1"));
    restart_test_server();
    serve_guest("2");
    // The first bill was never checked out, so only the second is listed, with 2 × 33.3333, and
    // only one print was made.
    EXPECT_THAT(rows("select in_iden, je from velmora_jz"), ElementsAre("2|66.6666"));
    EXPECT_EQ(print_count(), 1);
}

TEST_F(WholeNightServerRestart, TheFrameHandsOverAndLogsTheRunAfterRestartsWithoutAWord)
{
    sql("insert into x_single_app_menu (userid, menu_name, app_menu_name) values "
        "('wangfang', 'm_退出', 'm_velmora_main_menu')");
    // Cuts the connection while the desk is idle. No box is announced, so the hand-over has to
    // reconnect without a message.
    restart_test_server();
    when_opened("w_change_shift", [this] {
        pick("ddlb_1", "wangfang");
        fill("sle_1", "1");
        click("cb_1");
    });
    choose_menu("m_16");
    EXPECT_EQ(globals().gstruserid, "wangfang");
    // The new operator has no grant for this item, so the menu was fitted to him at the hand-over.
    EXPECT_FALSE(globals().menu->find("m_16")->is_visible());

    restart_test_server();
    expect_box("提示", "是否要退出夜总会管理系统?", yes);
    choose_menu("m_退出");
    EXPECT_TRUE(has_ended());
    EXPECT_THAT(rows("select name from work_log"), ElementsAre("wangfang"));
}

} // namespace
