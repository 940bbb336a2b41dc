/*
 * Reprints archived checkouts through the sheet `w_jz_dj_bd` and checks screen and paper against
 * rows written by the fixture. A number typed into `sle_2` and confirmed with Return picks a bill,
 * whose checkouts fill `dw_1`; the checkout chosen there fills the image `dw_3`, which is then
 * printed. `dw_4` is the list of bills that opens below the number. Later tests make the reading
 * of that list fail, first by intercepting statements and then by stopping the database server,
 * and check that the failure is told once and that the sheet recovers.
 */
#include "basic/printing/n_print_tool.h"
#include "programs/common/libraries.h"
#include "support/cut_texts.h"
#include "support/painted_texts.h"
#include "support/test_database.h"
#include "support/window_test.h"

#include <QScrollBar>
#include <QTest>

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Bill 7 has the settled checkout 0 and the unsettled ones 1 and 10. Bill 8 is another operator's, bill 9 is settled.
class BillReprint : public WindowTest {
protected:
    BillReprint()
    {
        register_libraries();
        sql("insert into basic_unit (unit_code, unit_name) values ('p', '瓶')");
        sql("insert into velmora_fy_dictionary (item_iden, fy_name, price) values ('a', '啤酒', 20), ('b', '红酒', "
            "300)");
        // Checkout 10 names an item and a unit that have no dictionary row. Checkouts 1 and 10
        // begin with the same digit, which the narrowing of the list relies on. A line with
        // `mian_flag` '1' is waived: of checkout 1 only the 300 are due, the 40 are not.
        sql("insert into velmora_fyk_bak (in_iden, dj_iden, max_iden, fy_iden, jf_unit, jf_number, je, mian_flag) "
            "values"
            " (7, 0, 1, 'a', 'p', 1.5, 30, '0'), (7, 1, 1, 'b', 'p', 1, 300, '0'), (7, 1, 2, 'a', 'p', 2, 40, '1'),"
            " (7, 10, 1, 'gone', 'gone', 1, 5.5, '0'), (8, 0, 1, 'a', 'p', 1, 20, '0'), (9, 0, 1, 'a', 'p', 3, 60, "
            "'0')");
        // Unsettled checkouts lie in `velmora_jz`, settled ones in `velmora_jz_js`. Bill 12 has a
        // checkout but no archived line.
        sql("insert into velmora_jz (in_iden, dj_iden, op_code, je, op_date) values (7, 10, 'system', 5.5, :at),"
            " (7, 1, 'system', 300, :at), (8, 0, 'li', 20, :at), (12, 0, 'system', 0, :at)",
            {{"at", DateTime{QDate(2004, 3, 6)}}});
        sql("insert into velmora_jz_js (in_iden, dj_iden, op_code, je, op_date) values (7, 0, 'system', 30, :at),"
            " (9, 0, 'system', 60, :at)",
            {{"at", DateTime{QDate(2004, 3, 5)}}});
    }

    // Return confirms the number and moves the focus to the list of checkouts, so text typed after
    // this call narrows that list and no longer changes the bill.
    void choose_bill(const QString& number)
    {
        fill("sle_2", number);
        press(Qt::Key_Return);
    }

    QStringList checkouts() { return shown("dw_1", {"dj_iden"}); }
    QStringList image()
    {
        return shown("dw_3", {"velmora_fy_dictionary_fy_name", "basic_unit_unit_name", "velmora_fyk_bak_jf_number",
                              "velmora_fyk_bak_je"});
    }
};

TEST_F(BillReprint, PrintsEachArchivedLineOnceEvenWhenItsItemIsGone)
{
    open("w_jz_dj_bd");
    EXPECT_EQ(focused(), "sle_2");
    // Bill 7 appears once despite its two unsettled checkouts; bill 8 belongs to another operator
    // and bill 9 has no unsettled checkout.
    EXPECT_THAT(shown("dw_4", {"in_iden"}), ElementsAre("7", "12"));
    type("7");
    screenshot("w_jz_dj_bd_choosing");
    press(Qt::Key_Return);

    EXPECT_FALSE(control("dw_4").isVisible());
    // Settled and unsettled checkouts stand in one list, ordered as numbers: 10 follows 1 and 0
    // comes from the other table.
    EXPECT_THAT(shown("dw_1", {"dj_iden", "je", "op_date"}),
                ElementsAre("0|30.00|2004.03.05", "1|300.00|2004.03.06", "10|5.50|2004.03.06"));
    // The first checkout is shown by the Return alone, before any click into the list.
    EXPECT_THAT(image(), ElementsAre("啤酒|瓶|1.50|30"));
    click("dw_1", 3, "dj_iden");
    // The names that cannot be looked up stay blank, but the line itself must not drop out along
    // with its quantity and amount.
    EXPECT_THAT(image(), ElementsAre("||1.00|5.5"));
    click("dw_1", 2, "je");
    EXPECT_THAT(image(), ElementsAre("红酒|瓶|1.00|300", "啤酒|瓶|2.00|40"));
    screenshot("w_jz_dj_bd");
    click("cb_3");
    EXPECT_THAT(last_print(), AllOf(Includes("结帐单据补打"), Includes("免去金额: 40.00"), Includes("小写: 300.00"),
                                    Includes("叁佰元整"), Not(Includes("金海湾"))));
}

// Collects what the grid really paints, which also covers sums and the operator's name that
// `image()` does not read.
QStringList painted_in(Grid& grid)
{
    QStringList texts;
    for (const PaintedText& painted : painted_texts(grid))
        texts << painted.text;
    return texts;
}

/// A hotel stay is checked out once an evening: each checkout is reprinted as it was recorded, with its own lines and
/// sums, the first at Enter and another at a click on it in the list.
TEST_F(BillReprint, ShowsAndPrintsTheCheckoutChosenInTheList)
{
    sql("insert into velmora_fy_dictionary (item_iden, fy_name, price) values ('c', '果盘', 62), ('d', '小吃', 28)");
    // The lines that are due add up to the recorded sums: 600 + 62 = 662 with 20 waived for
    // checkout 0, and 40 + 28 = 68 for checkout 1.
    sql("insert into velmora_fyk_bak (in_iden, house_code, dj_iden, max_iden, fy_iden, jf_unit, jf_number, je, "
        "mian_flag) values (80001, '0501', 0, 1, 'b', 'p', 2, 600, '0'), (80001, '0501', 0, 2, 'c', 'p', 1, 62, '0'),"
        " (80001, '0501', 0, 3, 'a', 'p', 1, 20, '1'), (80001, '0501', 1, 1, 'a', 'p', 2, 40, '0'),"
        " (80001, '0501', 1, 2, 'd', 'p', 1, 28, '0')");
    sql("insert into velmora_jz (in_iden, house_code, dj_iden, op_code, je, md_je, op_date) values"
        " (80001, '0501', 0, 'system', 662, 20, :first), (80001, '0501', 1, 'system', 68, 0, :second)",
        {{"first", DateTime{QDate(2004, 3, 5), QTime(22, 30)}},
         {"second", DateTime{QDate(2004, 3, 6), QTime(23, 10)}}});
    open("w_jz_dj_bd");
    choose_bill("80001");
    EXPECT_THAT(shown("dw_1", {"dj_iden", "je", "op_date"}), ElementsAre("0|662.00|2004.03.05", "1|68.00|2004.03.06"));
    screenshot("w_jz_dj_bd_checkouts");

    const struct {
        int row;
        QString number;
        QStringList lines;
        QString waived, due, in_capitals;
    } checkouts[] = {
        {1, "0", {"红酒|瓶|2.00|600", "果盘|瓶|1.00|62", "啤酒|瓶|1.00|20"}, "20.00", "662.00", "陆佰陆拾贰元整"},
        {2, "1", {"啤酒|瓶|2.00|40", "小吃|瓶|1.00|28"}, "0.00", "68.00", "陆拾捌元整"},
    };
    for (const auto& checkout : checkouts) {
        SCOPED_TRACE(checkout.number.toStdString());
        // Row 1 is left unclicked on purpose, since Return already has to show it.
        if (checkout.row > 1)
            click("dw_1", checkout.row, "dj_iden");
        EXPECT_EQ(grid("dw_1").next_selected_row(), checkout.row);
        EXPECT_EQ(image(), checkout.lines);
        // Every line of the image must carry the chosen number, so three lines of checkout 0 are
        // compared with three times "0"; a line from the other checkout would differ.
        EXPECT_EQ(shown("dw_3", {"velmora_fyk_bak_dj_iden"}), QStringList(checkout.lines.size(), checkout.number));
        EXPECT_THAT(painted_in(grid("dw_3")), AllOf(testing::Contains(checkout.due), testing::Contains("system")));
        click("cb_3");
        // The line break or blank after a value marks its end, so that a longer number beginning
        // with the same digits does not match.
        EXPECT_THAT(last_print(),
                    AllOf(Includes("单据号 " + checkout.number + "\n"), Includes("免去金额: " + checkout.waived + " "),
                          Includes("小写: " + checkout.due + "\n"), Includes("大写金额: " + checkout.in_capitals),
                          Includes("操作员: system")));
    }
    screenshot("w_jz_dj_bd_second_checkout");
}

/// The sheet inside a frame as wide as a screen of the width that the test takes.
class BillReprintOnAScreen : public BillReprint, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(, BillReprintOnAScreen, testing::Values(1366, 1024));

// A scroll bar whose maximum is above 0 has content wider than the viewport. A grid without a
// scroll area counts as not scrolling.
bool scrolls_across(Grid& grid)
{
    const auto* area = grid.findChild<QAbstractScrollArea*>();
    return area && area->horizontalScrollBar()->maximum() > 0;
}

// The largest checkout that a bill takes, of an item at the widest price and in a unit of the longest name, shows
// whole in the list, the image and the print, without being scrolled across: on a narrow screen the list stands above
// the image, and there the long unit alone gives way, whole under the pointer.
TEST_P(BillReprintOnAScreen, ShowsAndPrintsTheLargestCheckoutWhole)
{
    constexpr auto longest_unit = "七百毫升玻璃瓶装礼盒一盒十二支原装进口酒";
    sql("update velmora_fy_dictionary set price = -99999999999.9999, fy_name = :name where item_iden = 'b'",
        {{"name", "芝华士十八年苏格兰威士忌礼盒装七百毫升瓶"}});
    sql("insert into basic_unit (unit_code, unit_name) values ('u', :name)", {{"name", longest_unit}});
    // The two lines add up to the recorded sum: -74999999999.99 - 25000000000.00 =
    // -99999999999.99. The minus sign takes up width as well, so the negative amounts are the
    // longest texts.
    sql("insert into velmora_fyk_bak (in_iden, dj_iden, max_iden, fy_iden, jf_unit, jf_number, je, mian_flag) values"
        " (20, 0, 1, 'b', 'p', -9999999999.99, -74999999999.99, '0'),"
        " (20, 0, 2, 'b', 'u', 1, -25000000000.00, '0'), (20, 1, 1, 'a', 'p', 1, -0.01, '0')");
    sql("insert into velmora_jz (in_iden, dj_iden, op_code, je, op_date) values (20, 0, 'system', -99999999999.99, "
        ":at), (20, 1, 'system', -0.01, :at)",
        {{"at", DateTime{QDate(2004, 3, 6)}}});
    Window& sheet = open_in_frame("w_jz_dj_bd", GetParam());
    choose_bill("20");
    const bool is_wide = GetParam() >= 1366;
    for (Grid* shown : {&grid("dw_1"), &grid("dw_3")}) {
        SCOPED_TRACE(shown->objectName().toStdString());
        EXPECT_THAT(texts_out_of_view(*shown), IsEmpty());
        EXPECT_FALSE(scrolls_across(*shown));
    }
    // The sheet itself must also fit into the frame; otherwise its grids could be whole and still
    // stand partly outside the window.
    EXPECT_TRUE(sheet.outer().parentWidget()->rect().contains(sheet.outer().geometry()));
    EXPECT_THAT(cut_short_cells(grid("dw_1")), IsEmpty());
    if (is_wide) {
        EXPECT_THAT(cut_texts(sheet.outer()), IsEmpty());
        EXPECT_THAT(painted_in(grid("dw_3")), testing::Contains(longest_unit));
        screenshot("w_jz_dj_bd_largest");
    } else {
        // Exactly one cell may be shortened on the narrow screen, the unit in row 2; a second one
        // would fail the match.
        EXPECT_THAT(cut_short_cells(grid("dw_3")), ElementsAre(Includes("七百毫升玻璃瓶装")));
        EXPECT_EQ(whole_text_under_the_pointer(grid("dw_3"), 2, "basic_unit_unit_name"), longest_unit);
    }
    click("cb_3");
    // The print has to hold every text in full at both widths, even where the screen shortens the
    // unit, hence no ellipsis on paper.
    EXPECT_THAT(last_print(),
                AllOf(Includes("-99999999999.99"), Includes("-99999999999.9999"), Includes("-74999999999.99"),
                      Includes(longest_unit), Includes("负玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"),
                      Not(Includes("…"))));
    // The width is part of the name, so the two runs do not write to the same picture.
    screenshot_print(QString("w_jz_dj_bd_largest_%1").arg(GetParam()));
}

TEST_F(BillReprint, ATypedCheckoutNumberNarrowsTheListAndEnterShowsTheOneChosen)
{
    open("w_jz_dj_bd");
    choose_bill("7");
    type("1");
    // The typed text is matched against the beginning of the number: "1" keeps 1 and 10 and drops
    // 0.
    EXPECT_THAT(checkouts(), ElementsAre("1", "10"));
    // Narrowing empties the image, so the lines of checkout 0 do not stay beside a list that no
    // longer contains it.
    EXPECT_THAT(image(), IsEmpty());
    press(Qt::Key_Down);
    EXPECT_EQ(grid("dw_1").next_selected_row(), 2);

    press(Qt::Key_Return);
    EXPECT_THAT(image(), ElementsAre("||1.00|5.5")) << "the checkout chosen in the list";
    control<n_print_tool>("uo_1").ue_print();
    EXPECT_THAT(last_print(), AllOf(Includes("金海湾大酒店夜总会"), Includes("system"), Includes("小写: 5.50")));
    screenshot_print("reprinted_bill");

    // The quotes are taken as typed text that no checkout number begins with; the list goes empty
    // instead of showing every row.
    type("' or '1'='1");
    EXPECT_THAT(checkouts(), IsEmpty());
    press(Qt::Key_Return);
    EXPECT_THAT(image(), IsEmpty());

    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Backspace);
    EXPECT_THAT(checkouts(), ElementsAre("0", "1", "10"));
    // Erasing the text brings all checkouts back, but with no row selected: 0 means none.
    EXPECT_EQ(grid("dw_1").next_selected_row(), 0);
}

TEST_F(BillReprint, TheTypedNumberChoosesTheBillAndASettledOneHasNoImage)
{
    open("w_jz_dj_bd");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "sle_2") << "no row of the list is selected yet";

    // Another operator's bill 8 can be typed although the list does not offer it. Bill 9 lists its
    // settled checkout but shows no lines, and "7'" matches no bill at all.
    for (const auto& [number, checkout_count, line_count] : {std::tuple{"8", 1, 1}, {"9", 1, 0}, {"7'", 0, 0}}) {
        choose_bill(number);
        EXPECT_EQ(checkouts().size(), checkout_count) << number;
        EXPECT_EQ(image().size(), line_count) << number;
    }

    // With these rows gone the operator has no unsettled checkout left, and the same number 8 that
    // had an image in the loop above now has none.
    sql("delete from velmora_jz where op_code = 'system'");
    choose_bill("8");
    EXPECT_THAT(image(), IsEmpty()) << "an operator without checkouts chooses no bill";
}

TEST_F(BillReprint, AClickBackIntoTheNumberStartsTheChoiceAfresh)
{
    open("w_jz_dj_bd");
    choose_bill("7");
    // Going back to the number discards the bill: its checkouts and image are emptied and the list
    // of bills opens again.
    click("sle_2");
    EXPECT_EQ(focused(), "sle_2");
    EXPECT_TRUE(control("dw_4").isVisible());
    EXPECT_THAT(checkouts(), IsEmpty());
    EXPECT_THAT(image(), IsEmpty());

    type("9"); // over the whole number, not behind it
    EXPECT_EQ(text_of("sle_2"), "9");
    press(Qt::Key_Return);
    EXPECT_THAT(checkouts(), ElementsAre("0"));
}

TEST_F(BillReprint, AVenueNameThatCouldNotBeReadAtTheOpeningIsReadAgainForThePrint)
{
    fail_statement("from unit where");
    open("w_jz_dj_bd");
    // Makes sure that the rehearsed failure was used up by the opening; otherwise it could strike
    // the later read that the test depends on.
    EXPECT_TRUE(has_failed());
    choose_bill("7");
    type("1");
    press(Qt::Key_Return);
    click("cb_3");
    EXPECT_THAT(last_print(), Includes("金海湾大酒店夜总会"));
}

// The list of bills is a drop-down list: Esc closes it alone, Tab closes it and goes on with the number as typed.
// A cashier without checkouts meets no empty list below the number.
TEST_F(BillReprint, DrawsNoListForACashierWithoutCheckouts)
{
    sql("delete from velmora_jz");
    open("w_jz_dj_bd");
    EXPECT_EQ(focused(), "sle_2");
    // Checked before and after typing, because a keystroke in the number is also a moment at which
    // the list opens.
    EXPECT_FALSE(control("dw_4").isVisible());
    type("7");
    EXPECT_FALSE(control("dw_4").isVisible());
}

TEST_F(BillReprint, TheListOfBillsClosesByEscAndTab)
{
    open("w_jz_dj_bd");
    type("7");
    // Without an open list the Esc below would prove nothing about closing it, so the test stops
    // here if it is missing.
    ASSERT_TRUE(control("dw_4").isVisible());
    press(Qt::Key_Escape);
    EXPECT_FALSE(control("dw_4").isVisible());
    ASSERT_TRUE(is_open("w_jz_dj_bd"));
    EXPECT_EQ(focused(), "sle_2");

    // Changing the number opens the list again after Esc, here by erasing the 7, which also leaves
    // the field empty for the check at the end.
    press(Qt::Key_Backspace);
    ASSERT_TRUE(control("dw_4").isVisible());
    press(Qt::Key_Tab);
    EXPECT_FALSE(control("dw_4").isVisible());
    EXPECT_EQ(focused(), "dw_1");
    // Tab takes no bill over from the list: the empty number stays empty.
    EXPECT_EQ(text_of("sle_2"), "");
}

/// While the list of bills cannot be read, its failure is told once per move into the number, and the window stays
/// in the cashier's hands.
TEST_F(BillReprint, TellsAListThatCannotBeReadOnceAndStillCloses)
{
    // The box can be closed by each of these keys, and none of them may carry over into the sheet
    // behind it and close or confirm something there.
    for (const Qt::Key closing_key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space}) {
        open("w_jz_dj_bd");
        // Leaves the number while reading still works; coming back with Shift+Tab is then the move
        // that meets the failure.
        press(Qt::Key_Tab);
        sqlca().intercept = [](const QString& sql) -> std::optional<QString> {
            if (sql.contains("from velmora_jz"))
                return "与数据库服务器的连接已断开";
            return std::nullopt;
        };
        expect_box_closed_by(closing_key, "提示信息", "在第0行,可能错误是：与数据库服务器的连接已断开…");
        press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), "sle_2");
        // Gives a second box time to appear. Only one is announced.
        settle();

        sqlca().intercept = {};
        type("7"); // the cashier's next step reads the list again
        EXPECT_THAT(shown("dw_4", {"in_iden"}), ElementsAre("7", "12"));
        press(Qt::Key_Return);
        EXPECT_THAT(checkouts(), ElementsAre("0", "1", "10"));
        click("cb_2");
        EXPECT_FALSE(is_open("w_jz_dj_bd"));
    }
}

TEST_F(BillReprint, ANumberTypedWhileTheListCouldNotBeReadShowsItsBillAtTheReturnThatReadsIt)
{
    sqlca().intercept = [](const QString& sql) -> std::optional<QString> {
        if (sql.contains("from velmora_jz"))
            return "与数据库服务器的连接已断开";
        return std::nullopt;
    };
    expect_box("提示信息", "在第0行,可能错误是：与数据库服务器的连接已断开…");
    open("w_jz_dj_bd");
    // Typing meets the failure again, but the box announced for the opening remains the only one.
    type("7");
    sqlca().intercept = {};
    // One Return does both: it reads the list that was missing and then shows the bill whose
    // number already stands in the field.
    press(Qt::Key_Return);
    EXPECT_THAT(checkouts(), ElementsAre("0", "1", "10"));
}

/// The same through a really stopped PostgreSQL server.
using BillReprintServerRestart = ServerRestart<BillReprint>;

TEST_F(BillReprintServerRestart, TellsTheLostServerOnceAndClosesWhileItIsDown)
{
    open("w_jz_dj_bd");
    press(Qt::Key_Tab);
    {
        // The server is down for as long as this object lives; the closing brace ends that, and
        // the window opened after it must find the bills again.
        const StoppedTestServer stopped;
        expect_box_closed_by(Qt::Key_Escape, "提示信息", "在第0行,可能错误是：与数据库服务器的连接已断开…");
        press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), "sle_2");
        click("cb_2");
        EXPECT_FALSE(is_open("w_jz_dj_bd"));
    }
    open("w_jz_dj_bd");
    EXPECT_THAT(shown("dw_4", {"in_iden"}), ElementsAre("7", "12"));
}

TEST_F(BillReprintServerRestart, TakesTheWholeNumberWhileTheServerIsDownAndListsTheBillsOnceItIsBack)
{
    {
        const StoppedTestServer stopped;
        expect_box_closed_by(Qt::Key_Return, "提示信息", "在第0行,可能错误是：与数据库服务器的连接已断开…");
        open("w_jz_dj_bd");
        // Three digits typed during the outage must all arrive: a box raised again at each
        // keystroke would interrupt the number.
        type("239");
        EXPECT_EQ(text_of("sle_2"), "239");
        // Moving out of the number and back would normally read the list again. Only one box is
        // announced, so this return has to stay silent.
        press(Qt::Key_Tab);
        click("sle_2"); // its list is not asked for again
        EXPECT_EQ(focused(), "sle_2");
    }
    // The number 239 belongs to no bill here, so this Return only brings the list back; bill 7 is
    // chosen afterwards.
    press(Qt::Key_Return);
    EXPECT_THAT(shown("dw_4", {"in_iden"}), ElementsAre("7", "12"));
    choose_bill("7");
    EXPECT_THAT(checkouts(), ElementsAre("0", "1", "10"));
}

/// A number typed and entered while the list of bills could not be read shows its bill at the first Return that
/// reads the list.
TEST_F(BillReprintServerRestart, ANumberTypedWhileTheServerIsDownShowsItsBillAtTheFirstReturnOnceItIsBack)
{
    {
        const StoppedTestServer stopped;
        expect_box("提示信息", "在第0行,可能错误是：与数据库服务器的连接已断开…");
        open("w_jz_dj_bd");
        type("7");
        // A Return during the outage shows nothing, and it must not use up the number: the next
        // Return, with the server back, shows bill 7 without retyping.
        press(Qt::Key_Return);
        EXPECT_THAT(checkouts(), IsEmpty());
    }
    press(Qt::Key_Return);
    EXPECT_THAT(checkouts(), ElementsAre("0", "1", "10"));
    EXPECT_THAT(image(), ElementsAre("啤酒|瓶|1.50|30"));
}

} // namespace
