/*
 * Drives the window w_op_jz through its controls and checks the result in three places: the grid
 * on screen, the database tables and the printed text. A checkout starts as a row in velmora_jz;
 * settling moves the operator's rows to velmora_jz_js, adds their sum to velmora_op_js and prints
 * a list. The fixture seeds two operators and holds the helpers that the tests share, while the
 * logged-in operator lives in globals(), so a test can change it while the window is open. Further
 * tests rehearse failing statements, rows arriving midway, narrow screens and a stopped server.
 */
#include "programs/common/libraries.h"
#include "support/books.h"
#include "support/cut_texts.h"
#include "support/painted_texts.h"
#include "support/pixels.h"
#include "support/test_database.h"
#include "support/window_test.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class CashierSettlement : public WindowTest {
protected:
    CashierSettlement()
    {
        register_libraries();
        // The doubled quote stores the id o'wang, so a statement that pasted this operator's id in
        // unescaped would break.
        sql("insert into user_password (userid, username) values ('li', '李明'), ('o''wang', '王芳')");
        log_in("li", "李明");
    }

    static void log_in(const QString& id, const QString& name)
    {
        globals().gstruserid = id;
        globals().gtrusername = name;
    }

    // The fixed date of 2004 gives each printed row a text to search for and lies before any
    // settlement time. An empty due or waived amount may be passed as {}.
    void add_checkout(int bill, const QString& cashier, const Value& due, const Value& waived = 0)
    {
        sql("insert into velmora_jz (in_iden, house_code, dj_iden, name, op_code, op_date, note, je, md_je) values"
            " (:bill, 'gone', 0, '夜总会结帐', :cashier, '2004-03-05 22:10:00.000', '客人夜总会结帐', :due, :waived)",
            {{"bill", bill}, {"cashier", cashier}, {"due", due}, {"waived", waived}});
    }

    QStringList listed() { return shown("dw_1", {"velmora_jz_in_iden", "velmora_jz_je", "md_je"}); }
    QStringList totals() { return rows("select op_code, sum_je, md_op_js_sum_je, remark from velmora_op_js"); }
    // Sorted, because tests compare the whole list in order and a table promises none by itself.
    QStringList settled_bills() { return rows("select in_iden from velmora_jz_js order by 1"); }
    QStringList waiting_bills() { return rows("select in_iden from velmora_jz order by 1"); }

    // The box has to be announced before the click, since it appears while the click is still
    // being handled.
    void settle_successfully()
    {
        expect_box("提示", "操作员结算成功!");
        click("cb_2");
    }

    void find_nothing_to_settle()
    {
        expect_box("提示:", "此操作员没有收银!");
        click("cb_2");
    }
};

TEST_F(CashierSettlement, MovesTotalsAndPrintsOnlyTheOperatorsOwnCheckouts)
{
    // This is 100.5001: the grid and the print show 100.50, while the settled row and the total
    // must keep all four decimals.
    add_checkout(1, "li", Decimal::scaled(1'005'001, 4), 20);
    add_checkout(2, "o'wang", 999);
    // Empty amounts are listed as 0.00 and add nothing, so the totals are 100.5001 + 0 + 58 =
    // 158.5001 due and 20 + 0 + 0.5 = 20.5 waived.
    add_checkout(3, "li", {}, {});
    add_checkout(4, "li", 58, Decimal::scaled(5, 1));
    open("w_op_jz");
    EXPECT_EQ(text_of("st_op_name"), "李明");
    EXPECT_THAT(listed(), ElementsAre("1|100.50|20.00", "3|0.00|0.00", "4|58.00|0.50"));
    screenshot("w_op_jz");

    settle_successfully();

    // The settlement time can't be known beforehand, so the condition asks just that it is later
    // than the checkout; a wrong time would leave no row to compare.
    EXPECT_THAT(rows("select in_iden, house_code, dj_iden, name, op_code, op_date, je, md_js_sum_je, note"
                     " from velmora_jz_js where in_iden = 1 and js_date > op_date"),
                ElementsAre("1|gone|0|夜总会结帐|li|2004-03-05 22:10:00.000|100.5001|20|客人夜总会结帐"));
    EXPECT_THAT(settled_bills(), ElementsAre("1", "3", "4"));
    EXPECT_THAT(totals(), ElementsAre("li|158.5001|20.5|操作员统计"));
    EXPECT_THAT(waiting_bills(), ElementsAre("2"));
    EXPECT_THAT(last_print(),
                AllOf(Includes("李明"), Includes("1 0 2004-03-05 100.50 20.00"), Includes("总合计金额: 158.50 20.50"),
                      Includes("金海湾大酒店夜总会"), Not(Includes("999"))));
    screenshot_print("settlement_list");
    EXPECT_THAT(listed(), IsEmpty());

    find_nothing_to_settle();
    // Still the one print from before: an attempt with nothing to settle prints no empty list.
    EXPECT_EQ(print_count(), 1);
    click("cb_1");
    EXPECT_FALSE(is_open("w_op_jz"));
}

TEST_F(CashierSettlement, AVenueNameThatCouldNotBeReadAtTheOpeningIsReadAgainForThePrint)
{
    add_checkout(1, "li", 10);
    // The failure has to be armed before the window opens, because the opening is what reads the
    // name.
    fail_statement("from unit where");
    open("w_op_jz");
    EXPECT_TRUE(has_failed());
    settle_successfully();
    EXPECT_THAT(last_print(), Includes("金海湾大酒店夜总会"));
}

/// A list that could not be read is read again by the next key or click, which then only shows it: the cashier
/// settles what was on the screen, with the next one.
TEST_F(CashierSettlement, CheckoutsThatAListReadAgainBringsAreShownBeforeTheyAreSettled)
{
    const struct {
        const char* way;
        std::function<void()> press_settle;
    } ways[] = {
        {"a click", [this] { click("cb_2"); }},
        {"Alt+J", [this] { press(Qt::Key_J, Qt::AltModifier); }},
        {"Return on the button", [this] { press(Qt::Key_Return); }},
    };
    // Runs on across the rounds: each settles its own single bill, so before round n settles, n -
    // 1 bills are settled and as many lists printed.
    int bill = 0;
    for (const auto& [way, press_settle] : ways) {
        SCOPED_TRACE(way);
        add_checkout(++bill, "li", 10);
        fail_statement("from velmora_jz");
        expect_box("提示信息", "在第0行,可能错误是：rehearsed failure…");
        open("w_op_jz");
        ASSERT_TRUE(has_failed());
        EXPECT_THAT(listed(), IsEmpty());
        // Return goes to the control that has the focus, so the button needs it before the third
        // way can work.
        control("cb_2").setFocus();

        // The first press reads the list and shows it; the unchanged counts of settled bills and
        // prints prove that it went no further.
        press_settle();
        EXPECT_THAT(listed(), ElementsAre(QString("%1|10.00|0.00").arg(bill)));
        EXPECT_THAT(settled_bills().size(), bill - 1);
        EXPECT_EQ(print_count(), bill - 1);

        expect_box("提示", "操作员结算成功!");
        press_settle();
        EXPECT_EQ(settled_bills().size(), bill);
        EXPECT_THAT(last_print(), Includes(QString("%1 0 2004-03-05 10.00").arg(bill)));
        click("cb_1");
    }
}

TEST_F(CashierSettlement, OnlyTheCurrentRowIsBlueNotTheOperatorInTheHeading)
{
    add_checkout(1, "li", 10);
    add_checkout(2, "li", 20);
    open("w_op_jz");
    Grid& list = grid("dw_1");
    // Row 0 is the heading and the checkouts count from 1. The cell is brought into view before
    // its picture is taken.
    const auto blue_in = [&](int row, const QString& element) {
        return count_pixels(list.grab(list.reveal(row, element)).toImage(), is_blue);
    };
    EXPECT_EQ(blue_in(0, "user_password_username"), 0);
    EXPECT_GT(blue_in(1, "velmora_jz_je"), 0);
    click("dw_1", 2, "velmora_jz_je");
    EXPECT_EQ(blue_in(1, "velmora_jz_je"), 0);
    EXPECT_GT(blue_in(2, "velmora_jz_je"), 0);
    EXPECT_EQ(blue_in(0, "user_password_username"), 0);
}

TEST_F(CashierSettlement, ALongListHasItsOwnSumOnEachPageAndOneTotal)
{
    for (int bill = 1; bill <= 90; ++bill)
        add_checkout(bill, "li", bill, 1);
    open("w_op_jz");
    settle_successfully();

    // A form feed separates the pages; the filter keeps the pieces that bear the list's title.
    const QStringList pages = last_print().split('\f').filter("结算打印");
    ASSERT_GT(pages.size(), 1);
    int next_bill = 1;
    for (const QString& page : pages) {
        const int count = int(page.count("2004-03-05"));
        // Bills are numbered without gaps and each one's amount equals its number, so a page's sum
        // is an arithmetic series. A page with bills 1 to 30 would give 30 * (2 + 29) / 2 = 465,
        // and 30 waived at 1 each.
        const int sum = count * (2 * next_bill + count - 1) / 2;
        EXPECT_THAT(page, Includes(QString("本页合计: %1.00 %2.00").arg(sum).arg(count)));
        // Comparing addresses singles out the last page, which works because page refers to the
        // element in the list. 4095 is the sum of 1 to 90.
        EXPECT_EQ(page.contains("总合计金额: 4095.00 90.00"), &page == &pages.last());
        next_bill += count;
    }
    // One past the last bill: no row was dropped or repeated at a page break.
    EXPECT_EQ(next_bill, 91);
    screenshot_print("long_settlement_list");
}

TEST_F(CashierSettlement, WhatIsPrintedIsWhatIsSettledHoweverStaleTheScreen)
{
    add_checkout(1, "li", 111);
    add_checkout(2, "o'wang", 222);
    open("w_op_jz");
    // The operator changes behind the open window, whose list still shows bill 1. Settling must go
    // by the operator at the click: bills 2 and 3, 222 + 333 = 555.
    log_in("o'wang", "王芳");
    add_checkout(3, "o'wang", 333);

    settle_successfully();

    EXPECT_THAT(settled_bills(), ElementsAre("2", "3"));
    EXPECT_THAT(last_print(), AllOf(Includes("王芳"), Includes("总合计金额: 555.00"), Not(Includes("111.00"))));
    EXPECT_EQ(text_of("st_op_name"), "王芳");
}

TEST_F(CashierSettlement, CheckoutsThatAnotherWorkstationSettledAreNotSettledAgain)
{
    add_checkout(1, "li", 111);
    open("w_op_jz");
    sql("delete from velmora_jz");

    find_nothing_to_settle();

    EXPECT_THAT(totals(), IsEmpty());
    EXPECT_THAT(listed(), IsEmpty());
    EXPECT_EQ(print_count(), 0);
}

TEST_F(CashierSettlement, ACheckoutThatArrivesBetweenTheStatementsIsNeitherLostNorLeftOffThePrint)
{
    if (address().is_local())
        GTEST_SKIP() << "SQLite admits one writer at a time";
    open("w_op_jz");
    int bill = 0;
    // Taken by value, because the hook below overwrites it.
    for (QString before : {"insert into velmora_jz_js", "insert into velmora_op_js", "delete from velmora_jz"}) {
        add_checkout(++bill, "li", 100);
        sqlca().intercept = [&](const QString& statement) {
            if (statement.startsWith(before)) {
                // Disarms the hook, so that one late checkout arrives per round however many
                // statements follow.
                before = "never again";
                add_checkout(++bill, "li", 7);
            }
            return std::nullopt;
        };
        settle_successfully();
        sqlca().intercept = {};

        // Both of the round's bills must be settled together: 100 + 7 = 107 in the total and on
        // paper. A late bill left waiting would make this count fall short.
        EXPECT_EQ(settled_bills().size(), bill);
        EXPECT_THAT(totals(), testing::Each(Includes("li|107|")));
        EXPECT_THAT(last_print(), Includes("总合计金额: 107.00"));
    }
}

TEST_F(CashierSettlement, EveryStepCanFailAndTheNextTrySucceeds)
{
    sql("delete from user_password where userid <> 'system'");
    load_sample_venue();
    log_in("system", "system");
    open("w_op_jz");
    // Joins the screen with the three tables, so one comparison shows that a failed attempt left
    // no partial change in any of them.
    const auto state = [&] { return listed() + waiting_bills() + settled_bills() + totals(); };
    const QStringList before = state();

    const QString copy = "记录入住客人夜总会结算表信息失败!…";
    const QString total = "记录操作员结算表信息失败!…";
    const QString clear = "清客人结帐表费用信息失败!…";
    int step = 0;
    // One message per step in the order of execution; the lock and the read share the copy's
    // message, and the commit shares the total's.
    for (const QString& message : {copy /* lock */, copy /* read */, copy, total, clear, total /* commit */}) {
        SCOPED_TRACE(++step);
        fail_step(step);
        expect_box("提示信息:", message);
        click("cb_2");
        EXPECT_TRUE(has_failed());
        EXPECT_EQ(state(), before);
        EXPECT_TRUE(control("cb_1").isEnabled());
    }
    EXPECT_EQ(print_count(), 0);

    settle_successfully();
    EXPECT_THAT(waiting_bills(), IsEmpty());
    EXPECT_EQ(print_count(), 1);
    EXPECT_THAT(book_violations(sqlca()), IsEmpty());
}

/// The sheet inside a frame as wide as a screen of the width that the test takes.
class CashierSettlementOnAScreen : public CashierSettlement, public testing::WithParamInterface<int> {};

// Runs each test of the suite once per width, which GetParam() hands over.
INSTANTIATE_TEST_SUITE_P(, CashierSettlementOnAScreen, testing::Values(1366, 1024));

// The venue's name of the longest that it takes stands whole below the list: where the screen lacks the room, whole
// under the pointer. On paper it is whole on every page.
TEST_P(CashierSettlementOnAScreen, ShowsAndPrintsAVenueOfTheLongestNameWhole)
{
    const QString venue = store_longest_venue_name() + "夜总会";
    add_checkout(1, "li", 10);
    Window& sheet = open_in_frame("w_op_jz", GetParam());
    Grid& list = grid("dw_1");
    const QStringList cut = cut_texts(sheet.outer());
    // The wide screen must cut nothing. The narrower one may cut texts, but each of them must be
    // part of the venue's name, which then has to appear whole under the pointer.
    if (GetParam() >= 1366 || cut.isEmpty()) {
        EXPECT_THAT(cut, IsEmpty());
        EXPECT_THAT(painted_run(list), Includes(venue));
    } else {
        EXPECT_THAT(cut, testing::Each(Includes("瓶瓶瓶")));
        EXPECT_EQ(whole_text_under_the_pointer(list, 0, "t_unit_name"), venue);
    }
    screenshot(QString("w_op_jz_longest_venue_%1").arg(GetParam()));

    settle_successfully();
    // Wrapped over lines, all of its characters are printed, and none is left out for an ellipsis.
    EXPECT_EQ(last_print().count(u'瓶'), 60);
    EXPECT_THAT(last_print(), AllOf(Includes("总合计金额: 10.00"), Not(Includes("…"))));
    screenshot_print(QString("settlement_list_longest_venue_%1").arg(GetParam()));
}

/// The settlement through a really stopped PostgreSQL server.
using CashierSettlementServerRestart = ServerRestart<CashierSettlement>;

TEST_F(CashierSettlementServerRestart, OpenedWhileTheServerIsDownItShowsTheCheckoutsOnceItIsBackAndThenSettles)
{
    add_checkout(1, "li", 10);
    {
        // Lives until the end of the block, so the window opens without a server and the click
        // after the block finds it running again.
        const StoppedTestServer stopped;
        expect_box("提示信息", "在第0行,可能错误是：与数据库服务器的连接已断开…");
        open("w_op_jz");
    }
    // This first click fetches the list that the opening missed, and settles nothing; the second
    // one settles.
    click("cb_2");
    EXPECT_THAT(listed(), ElementsAre("1|10.00|0.00"));
    EXPECT_THAT(settled_bills(), IsEmpty());
    settle_successfully();
    EXPECT_THAT(settled_bills(), ElementsAre("1"));
    EXPECT_THAT(last_print(), AllOf(Includes("金海湾大酒店夜总会"), Includes("总合计金额: 10.00")));
}

} // namespace
