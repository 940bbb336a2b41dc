/*
 * Drives the room console on a small set of rows of its own: a room is entered by number, fees are
 * charged to the stay found there, and the lines are saved and checked out. The fixture fills the
 * tables before it opens the window, and the tests go on from there. An expected message box or a
 * rehearsed database failure is set up before the step that meets it. Results are read back from
 * the controls, the tables and the last print. Stays and the club's bills share the column
 * in_iden, so two tests put a bill 7 beside stay 7.
 */
#include "programs/common/libraries.h"
#include "support/books.h"
#include "support/cut_texts.h"
#include "support/test_database.h"
#include "support/window_test.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

/// A single guest in 801 (stay 7), a group in 802 and 803 (stay 8), a stopped stay in 804, and 805 free.
class RoomPosting : public WindowTest {
protected:
    RoomPosting()
    {
        register_libraries();
        sql("insert into basic_unit (unit_code, unit_name) values ('01', '瓶')");
        // The tests find these two fees by name in the tree, or by typing their pym, pj or gh,
        // into the fee list. Their prices, 12.5 and 288, are the source of the amounts expected
        // below.
        sql("insert into velmora_fy_dictionary (item_iden, f_item_iden, fy_name, pym, fy_unit, price, is_mx, is_valid) "
            "values ('1', '', '啤酒', 'pj', '01', 12.5, 'Y', '1'), ('2', '', '干红', 'gh', '01', 288, 'Y', '1')");
        sql("insert into layer values ('8', '8')");
        sql("insert into qovu_house_type values ('s', '标准间', 380)");
        sql("insert into kr_type values ('1', '散客')");
        for (const QString number : {"801", "802", "803", "804", "805"})
            sql("insert into qovu_house (code, type_code, layer, house_no, price, display) "
                "values (:code, 's', '8', :number, 380, '1')",
                {{"code", "r" + number}, {"number", number}});
        // The null flag of stay 8 counts as running, as the group can be charged and checked out;
        // only 'off', on stay 9, stops the charging.
        sql("insert into qovu_in (iden, house_code, name, kr_type, sfz_no, house_je, in_date, on_off_flag) values "
            "(7, 'r801', '张伟', '1', '110101199003070011', 380, server_now(), 'on'),"
            "(8, 'r802', '春秋旅行团', '2', null, 760, server_now(), null), (9, 'r804', '李娜', '1', null, 380, null, "
            "'off')");
        // The third column decides whether a row still claims its room: 'no' and null both do, so
        // 802 and 803 lead to stay 8. The row of stay 3 is 'out' and must not hide stay 7, the
        // present guest of 801.
        sql("insert into qovu_in_any_house values (8, 'r802', 'no'), (8, 'r803', null), (3, 'r801', 'out')");
        // Opened last, because the console reads the rooms while it opens.
        open("w_velmora_gl");
    }

    // Return is what reads the stay. Tests that need a number typed but no stay read call fill()
    // on sle_1 alone.
    void enter_room(const QString& number)
    {
        fill("sle_1", number);
        press(Qt::Key_Return);
    }

    // Leaves the line saved but the bill open. The tests enter the room again before they check it
    // out.
    void charge_and_save(const QString& room, const QString& item)
    {
        enter_room(room);
        double_click_item("tv_3", item);
        screenshot("room_" + room);
        expect_box("提示", "保存成功");
        click("cb_1");
    }

    // Sorted by bill and then line number, whatever the room. Amounts come without trailing zeros,
    // so 12.50 reads 12.5, and a line of the club has null for its room.
    QStringList open_lines() { return rows("select in_iden, house_code, max_iden, je from velmora_fyk order by 1, 3"); }
};

TEST_F(RoomPosting, ChargesAGuestAndAGroupAndChecksThemOutRoomByRoom)
{
    type("80");
    screenshot("room_list");
    sql("insert into velmora_fyk (in_iden, max_iden, fy_iden, jf_number, jf_unit, op_code, je) "
        "values (7, 1, '2', 1, '01', 'system', 288)"); // bill 7 of the club, not stay 7
    sql("insert into night_group values (7)");
    charge_and_save("801", "啤酒");
    charge_and_save("802", "啤酒");
    charge_and_save("803", "干红");
    EXPECT_THAT(open_lines(), ElementsAre("7|null|1|288", "7|r801|2|12.5", "8|r802|1|12.5", "8|r803|2|288"));

    // Rooms 802 and 803 belong to the same stay, yet the checkout of 803 takes and prints only its
    // own 干红. The beer in 802 stays open until that room is checked out in turn.
    enter_room("803");
    EXPECT_EQ(text_of("st_3"), "团体记费");
    click("cb_3");
    EXPECT_THAT(last_print(), AllOf(Includes("干红"), Includes("贰佰捌拾捌元整"), Not(Includes("啤酒"))));
    screenshot_print("room_bill");
    enter_room("802");
    click("cb_3");
    enter_room("801");
    EXPECT_THAT(shown("dw_5", {"name", "kr_type"}), ElementsAre("张伟|散客"));
    click("cb_3");
    EXPECT_THAT(last_print(), AllOf(Includes("啤酒"), Not(Includes("干红"))));
    // The club's line shares in_iden 7 but has no room, so the checkout of 801 must leave it
    // behind.
    EXPECT_THAT(open_lines(), ElementsAre("7|null|1|288"));
    // The third field numbers the checkouts within a stay: 803 went first and is 1 of stay 8, 802
    // followed and is 2. Stay 7 starts again at 1.
    EXPECT_THAT(rows("select in_iden, house_code, max_iden, jl_iden, sum_je from qovu_jz order by 1, 3"),
                ElementsAre("7|r801|1|0|12.5", "8|r803|1|0|288", "8|r802|2|1|12.5"));
    EXPECT_THAT(book_violations(sqlca()), IsEmpty());
}

TEST_F(RoomPosting, ShowsAndPrintsTheWidestQuantityAndAmountThatItAcceptsWhole)
{
    enter_room("801");
    double_click_item("tv_3", "啤酒");
    // 7999999999 × 12.5 is 99999999987.50, eleven digits before the point. One bottle more would
    // make 100000000000.00, which has twelve.
    type("7999999999");
    press(Qt::Key_Return);
    EXPECT_THAT(shown("dw_1", {"jf_number", "sum_je", "yj_sum_je"}),
                ElementsAre("7999999999|99999999987.50|99999999987.50"));
    screenshot("room_widest");
    expect_box("提示", "保存成功");
    click("cb_1");
    enter_room("801");
    click("cb_3");
    // The ellipsis is looked for as the sign of a value cut short on paper.
    EXPECT_THAT(last_print(), AllOf(Includes("7999999999"), Includes("99999999987.50"), Not(Includes("…"))));
    screenshot_print("room_bill_widest");
}

// The stays as another module of the suite may write them: names and remarks of all the characters that their columns
// take, and amounts of all their digits.
TEST_F(RoomPosting, ShowsASingleGuestAndAGroupOfTheLongestNamesAndRemarksWhole)
{
    // Without a where clause this reaches the single guest and the group alike. An amount of
    // -99999999999.9999 is wider still once rounded to two decimals, as it becomes
    // -100000000000.00.
    sql("update qovu_in set name = :name, remark = :remark, house_je = :je, server_je = :je, addtion_je = :je,"
        " add_bed_je = :je, dz = :je, person_number = :people",
        {{"name", QString(20, u'瓶')},
         {"remark", QString(100, u'瓶')},
         {"je", Decimal::parse(u"-99999999999.9999").value()},
         {"people", Decimal::parse(u"-9999999999.99").value()}});
    for (const QString room : {"801", "802"}) {
        SCOPED_TRACE(room.toStdString());
        enter_room(room);
        EXPECT_THAT(shown("dw_5", {"name"}), ElementsAre(QString(20, u'瓶')));
        EXPECT_THAT(cut_texts(window_of(&control("dw_5"))->outer()), IsEmpty());
        screenshot("room_longest_" + room);
    }
}

// A room type of all the characters that its column takes shows whole in the list of rooms below the entry.
TEST_F(RoomPosting, ListsTheRoomsWithATypeOfTheLongestNameWhole)
{
    // The console that the fixture opened has already read the old type name, so it is thrown away
    // and a new one opened after the update.
    find_window("w_velmora_gl")->discard();
    sql("update qovu_house_type set type_name = :name", {{"name", QString(20, u'瓶')}});
    open("w_velmora_gl");
    type("80");
    Grid& rooms = grid("dw_2");
    // Each() also holds for an empty list, so the list must first be seen open; it is hidden while
    // no room matches.
    ASSERT_TRUE(rooms.isVisible());
    EXPECT_THAT(shown("dw_2", {"qovu_house_type_type_name"}), testing::Each(QString(20, u'瓶')));
    EXPECT_THAT(cut_texts(window_of(&rooms)->outer()), IsEmpty());
    screenshot("room_list_longest_type");
}

// A room without a stay and a stay marked 'off' are refused at the entry, with different messages.
// Neither leaves a stay number on the form, so the save that follows is refused too.
TEST_F(RoomPosting, RefusesAFreeRoomAndAStoppedStay)
{
    expect_box("提示：", "此房号没有入住!或则入住时有重复房号使用!");
    enter_room("805");
    expect_box("提示：", "此房号客人已经停止计费!");
    enter_room("804");
    expect_box("提示：", "入住号不能为空!请重新输入");
    click("cb_1");

    enter_room("801");
    click("cbx_1");
    type("gh");
    press(Qt::Key_Return);
    // The stay is stopped after its room was entered and a line added, so the form still holds it
    // as running. The save has to read the flag again to notice, and then stores nothing.
    sql("update qovu_in set on_off_flag = 'off' where iden = 7");
    expect_box("提示：", "房号是801已经停止计费!");
    click("cb_1");
    EXPECT_THAT(open_lines(), IsEmpty());
}

TEST_F(RoomPosting, AStayThatCannotBeReadIsToldAndNotTakenForAnAnswer)
{
    const QString unread = "提取入住信息失败,可能的原因是:\r\nrehearsed failure";
    // Entering a room takes these three reads, and each turn fails another one. The message must
    // be the one for a failed read, not the one for a room without guests, and no stay number may
    // appear.
    for (const char* fragment : {"from qovu_in_any_house", "iden from qovu_in where", "on_off_flag from qovu_in"}) {
        SCOPED_TRACE(fragment);
        fail_statement(fragment);
        expect_box("提示", unread);
        enter_room("801");
        EXPECT_EQ(text_of("sle_2"), "");
    }

    enter_room("801");
    double_click_item("tv_3", "啤酒");
    // The save reads the flag once more. When that read fails, the line stays on the form unsaved,
    // and the second click stores the same line.
    fail_statement("on_off_flag from qovu_in");
    expect_box("提示", "保存失败");
    click("cb_1");
    EXPECT_THAT(shown("dw_1", {"fy_iden"}), ElementsAre("啤酒"));
    EXPECT_THAT(open_lines(), IsEmpty());
    expect_box("提示", "保存成功");
    click("cb_1");

    enter_room("801");
    click("cbx_1");
    // Adding a fee from the list reads the rooms again. If that fails, no line is added, so only
    // the beer saved before remains.
    fail_statement("from qovu_house where display");
    type("pj");
    expect_box("提示", unread);
    press(Qt::Key_Return);
    EXPECT_THAT(shown("dw_1", {"fy_iden"}), ElementsAre("啤酒")) << "the saved line alone";
    EXPECT_THAT(open_lines(), ElementsAre("7|r801|1|12.5"));
}

// A stay that could not be read leaves no other guest's stay on the form. The first Return once it can be read reads
// the stay of the room typed, wherever the focus is then; a room looked up meanwhile takes its place.
TEST_F(RoomPosting, AStayThatCouldNotBeReadIsReadAtTheNextReturn)
{
    // The failure follows this variable, so the test switches it on and off by assignment. The
    // fragment also begins "from qovu_in_any_house", so the lookup of a group's rooms fails with
    // it.
    bool failing = false;
    fail_statements_while("from qovu_in", failing);
    for (const bool after_a_fee : {false, true}) {
        SCOPED_TRACE(after_a_fee ? "a fee refused in the tree" : "in the room number");
        enter_room("801");
        failing = true;
        expect_box("提示", "提取入住信息失败,可能的原因是:\r\nrehearsed failure");
        enter_room("802");
        // The number typed stays, but the stay number and the label of 801 must be gone, or a fee
        // could be charged to the wrong guest.
        EXPECT_EQ(text_of("sle_1") + "|" + text_of("sle_2") + "|" + text_of("st_3"), "802||");
        EXPECT_EQ(grid("dw_5").row_count(), 0);
        screenshot("room_unread");
        if (after_a_fee) {
            // Without a stay the fee is refused, and the focus has by then left the room number.
            // The next Return must still read the stay instead of charging the fee selected in the
            // tree.
            expect_box("提示:", "没有入住号!");
            double_click_item("tv_3", "啤酒");
        }
        failing = false;
        press(Qt::Key_Return);
        EXPECT_EQ(text_of("sle_1") + "|" + text_of("sle_2") + "|" + text_of("st_3"), "802|8|团体记费");
        EXPECT_THAT(shown("dw_5", {"name"}), ElementsAre("春秋旅行团"));
        EXPECT_EQ(grid("dw_1").row_count(), 0) << "the Return that read the stay charges nothing";
        EXPECT_EQ(focused(), "tv_3");
    }

    failing = true;
    expect_box("提示", "提取入住信息失败,可能的原因是:\r\nrehearsed failure");
    enter_room("801");
    failing = false;
    // The read of 801 is still owed when 803 is entered. The newer room replaces it, so the fee
    // goes to stay 8 in r803 and not to stay 7.
    enter_room("803");
    double_click_item("tv_3", "干红");
    EXPECT_EQ(text_of("sle_2"), "8");
    EXPECT_THAT(shown("dw_1", {"fy_iden", "house_code"}), ElementsAre("干红|r803"));
}

TEST_F(RoomPosting, RoomsThatCouldNotBeReadAtTheOpeningAreReadAtTheFirstTypedNumber)
{
    // Esc closes the fixture's console, as no room list is open to take the key. The next opening
    // then reads the rooms again and meets the failure.
    press(Qt::Key_Escape);
    fail_statement("select h.code, h.house_no");
    expect_box("提示信息", "在第0行,可能错误是：rehearsed failure…");
    open("w_velmora_gl");
    enter_room("801");
    EXPECT_EQ(text_of("sle_2"), "7");
}

TEST_F(RoomPosting, AddsNoLineWithoutAStayOrForAGroupItem)
{
    // Stays 8 and 9 now both hold a current row for 803. The console does not choose between them
    // but clears the number and the label.
    sql("insert into qovu_in_any_house values (9, 'r803', 'no')"); // 803 is now claimed by two groups
    enter_room("803");
    EXPECT_EQ(text_of("sle_1") + text_of("st_3"), "");

    click("cbx_1");
    enter_room("801");
    sql("update velmora_fy_dictionary set is_mx = 'N' where item_iden = '2'");
    fill("sle_3", "gh");
    expect_box("提示：", "此费用项目不是费用明细!");
    press(Qt::Key_Return);
    // The first number is typed without Return, so there is a room text but no stay; the second
    // case has neither. Each has its own message, and both put the focus back on the room number.
    for (const auto& [room, refusal] : {std::pair{"80", "入住号为空!"}, {"", "房号为空!"}}) {
        fill("sle_1", room);
        click("gb_1"); // the room list hangs over the fee list while the number is typed
        expect_box("提示：", refusal);
        double_click("dw_4", 1, "fy_name");
        EXPECT_EQ(focused(), "sle_1");
    }
    EXPECT_EQ(grid("dw_1").row_count(), 0);
}

// The list of rooms is a drop-down list: Esc closes it and leaves the console and its unsaved line alone; Tab takes
// the highlighted room, as Return does, and goes on to the fees.
TEST_F(RoomPosting, TheRoomListTakesEscAndTabAsADropDownListDoes)
{
    enter_room("801");
    double_click_item("tv_3", "啤酒");
    fill("sle_1", "80");
    ASSERT_TRUE(grid("dw_2").isVisible());
    press(Qt::Key_Escape);
    EXPECT_FALSE(grid("dw_2").isVisible());
    ASSERT_TRUE(is_open("w_velmora_gl"));
    EXPECT_EQ(grid("dw_1").row_count(), 1);
    EXPECT_EQ(focused(), "sle_1");

    // Completes the 80 left in the field to 802 and opens the list again. Tab then reads stay 8
    // without a Return.
    type("2");
    ASSERT_TRUE(grid("dw_2").isVisible());
    press(Qt::Key_Tab);
    EXPECT_FALSE(grid("dw_2").isVisible());
    EXPECT_EQ(text_of("sle_2"), "8");
    EXPECT_EQ(focused(), "tv_3");
}

// A number that no room begins with leaves no empty list below it; the list comes back with the rooms.
TEST_F(RoomPosting, TheRoomListIsNotDrawnWhileNoRoomMatches)
{
    // All five rooms begin with 80 and none with 809, so the next digit hides the list and
    // Backspace brings the five back.
    type("80");
    ASSERT_TRUE(grid("dw_2").isVisible());
    type("9");
    EXPECT_FALSE(grid("dw_2").isVisible());
    press(Qt::Key_Backspace);
    EXPECT_TRUE(grid("dw_2").isVisible());
    EXPECT_EQ(grid("dw_2").row_count(), 5);
}

TEST_F(RoomPosting, AnEditedRoomNumberNeitherMovesTheLinesNorChecksOutAnotherRoom)
{
    charge_and_save("802", "干红");
    enter_room("801");
    double_click_item("tv_3", "啤酒");
    // Typed without Return, so stay 8 is not read. The new fee is refused, since the number shown
    // no longer belongs to the stay that was read, but the beer entered before is still saved to
    // r801 of stay 7.
    fill("sle_1", "802");
    click("dw_1", 1, "jf_number");
    expect_box("提示:", "没有入住号!");
    double_click_item("tv_3", "干红");
    expect_box("提示", "保存成功");
    click("cb_1");

    enter_room("801");
    fill("sle_1", "802");
    expect_box("提示：", "请输入入住号!");
    click("cb_3");
    EXPECT_THAT(open_lines(), ElementsAre("7|r801|1|12.5", "8|r802|1|288"));
}

TEST_F(RoomPosting, RefusesWhatMakesTheRoomsTotalTooLargeToCheckOut)
{
    // Another operator's beer in 801 leaves room for one 干红; the club's bill 7 is another bill.
    const QString line = "insert into velmora_fyk (in_iden, max_iden, fy_iden, jf_number, jf_unit, op_code, je, "
                         "house_code) values (7, :line, :fee, :quantity, '01', 'liming', :amount, :room)";
    const auto store = [&](int number, const QString& fee, const QString& quantity, const QString& amount,
                           const Value& room) {
        sql(line, {{"line", number},
                   {"fee", fee},
                   {"quantity", Decimal::parse(quantity).value()},
                   {"amount", Decimal::parse(amount).value()},
                   {"room", room}});
    };
    // 7999999970 × 12.5 is 99999999625. Two 干红 would bring the room to 100000000201, which is
    // refused; one brings it to 99999999913, which is saved. The club's 99999999999 has no room
    // and does not count, but it takes line number 2, so the new line is 3.
    store(1, "1", "7999999970", "99999999625", "r801");
    store(2, "1", "7999999999.92", "99999999999", {});
    enter_room("801");
    double_click_item("tv_3", "干红");
    press(Qt::Key_A, Qt::ControlModifier);
    type("2");
    expect_box("提示：", "数据无效,请重新输入!");
    click("cb_1");
    press(Qt::Key_A, Qt::ControlModifier);
    type("1");
    expect_box("提示", "保存成功");
    click("cb_1");
    EXPECT_THAT(open_lines(), ElementsAre("7|r801|1|99999999625", "7|null|2|99999999999", "7|r801|3|288"));

    // Then no room is left for another 干红, from the tree or from the list.
    enter_room("801");
    expect_box("提示：", "数据无效,请重新输入!");
    double_click_item("tv_3", "干红");
    click("cbx_1");
    type("gh");
    expect_box("提示：", "数据无效,请重新输入!");
    press(Qt::Key_Return);
    EXPECT_EQ(grid("dw_1").row_count(), 2);
    click("cb_1");
    EXPECT_THAT(open_lines(), ElementsAre("7|r801|1|99999999625", "7|null|2|99999999999", "7|r801|3|288"));
    click("cbx_1");

    // Written by another program, for a fee that is gone, so its line keeps its amount.
    store(4, "9", "1", "99999999999.72", "r801");
    enter_room("801");
    // The room now adds up to 99999999625 + 288 + 99999999999.72 = 199999999912.72. The refusal
    // must come before anything is recorded, archived or printed, and the four lines stay open.
    expect_box("提示：", "本单金额过大,无法结帐!");
    click("cb_3");
    EXPECT_EQ(open_lines().size(), 4);
    EXPECT_THAT(rows("select count(*) from qovu_jz"), ElementsAre("0"));
    EXPECT_THAT(rows("select count(*) from velmora_fyk_bak"), ElementsAre("0"));
    EXPECT_EQ(print_count(), 0);
}

TEST_F(RoomPosting, AFailedCommitKeepsTheLinesAndPrintsNothing)
{
    enter_room("801");
    double_click_item("tv_3", "啤酒");
    fail_statement("COMMIT");
    expect_box("提示", "保存失败");
    click("cb_1");
    expect_box("提示", "保存成功");
    click("cb_1");

    enter_room("801");
    fail_statement("COMMIT");
    expect_box("提示信息:", "清客人夜总会费用库表失败!…");
    click("cb_3");
    // Printing has to wait for the commit, or the guest would get a bill whose lines are still
    // open.
    EXPECT_EQ(print_count(), 0);
    EXPECT_EQ(grid("dw_1").row_count(), 1);
    EXPECT_THAT(open_lines(), ElementsAre("7|r801|1|12.5"));
}

/// The same through a really stopped PostgreSQL server.
using RoomPostingServerRestart = ServerRestart<RoomPosting>;

TEST_F(RoomPostingServerRestart, AStayThatCouldNotBeReadIsToldOnceAndReadAtTheFirstReturnOnceTheServerIsBack)
{
    enter_room("801");
    {
        // The server is down for as long as this object lives, and is back when the block ends.
        const StoppedTestServer stopped;
        expect_box("提示", "提取入住信息失败,可能的原因是:\r\n与数据库服务器的连接已断开…");
        enter_room("802");
        EXPECT_EQ(text_of("sle_1") + "|" + text_of("sle_2") + "|" + text_of("st_3"), "802||");
        EXPECT_EQ(grid("dw_5").row_count(), 0);
        expect_box("提示:", "没有入住号!");
        double_click_item("tv_3", "啤酒");
        EXPECT_EQ(grid("dw_1").row_count(), 0);
    }
    // The focus was last in the fee tree, not in the room number. This Return reads the stay of
    // the 802 still typed there, over a connection that had been lost.
    press(Qt::Key_Return);
    EXPECT_EQ(text_of("sle_2"), "8");
    EXPECT_THAT(shown("dw_5", {"name"}), ElementsAre("春秋旅行团"));
    double_click_item("tv_3", "啤酒");
    expect_box("提示", "保存成功");
    click("cb_1");
    EXPECT_THAT(open_lines(), ElementsAre("8|r802|1|12.5"));
}

} // namespace
