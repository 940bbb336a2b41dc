/*
 * Drives the billing window w_velmora_gl_01 through keys and clicks, then compares what its grids
 * show, what the tables hold and what was printed. The tests start from a fixture that fills a
 * small price list and opens the window; they store further lines directly in SQL where another
 * operator or program is to have acted. A bill's lines go from the dw_1 grid to velmora_fyk on
 * saving, and at checkout to velmora_fyk_bak, with totals in velmora_jz and qovu_jz. Message boxes
 * are announced before the action that raises them, in the order in which they appear. The last
 * tests stop or restart the database server itself.
 */
#include "programs/common/libraries.h"
#include "support/scratch_window.h"
#include "support/test_database.h"
#include "velmora_manager/billing/checkout.h"
#include "velmora_manager/billing/console_steps.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

// Each test begins with the console open, no bill called up and 42 as the next bill number. The
// expected amounts throughout rest on the prices stored here: 12.5 for 青岛啤酒, 288 for 长城干红 and 68
// for 果盘.
class BillingConsole : public ConsoleSteps {
protected:
    BillingConsole()
    {
        register_libraries();
        sql("insert into basic_unit (unit_code, unit_name) values ('01', '瓶'), ('02', '份')");
        // 酒水 is a group (is_mx 'N') without a unit or price, so it can't be charged itself; items
        // 11 and 12 hang below it. 果盘 is chargeable at the top level. Sorted by code as text, the
        // list reads 1, 11, 12, 2, which the row numbers used on dw_4 depend on.
        sql("insert into velmora_fy_dictionary (item_iden, f_item_iden, fy_name, pym, fy_unit, price, is_mx, is_valid) "
            "values ('1', '', '酒水', 'js', null, null, 'N', '1'), ('11', '1', '青岛啤酒', 'qdpj', '01', 12.5, 'Y', "
            "'1'),"
            "       ('12', '1', '长城干红', 'ccgh', '01', 288, 'Y', '1'), ('2', '', '果盘', 'gp', '02', 68, 'Y', '1')");
        // The last number given out. A new bill is offered the one after it, hence the 42 in most
        // tests.
        sql("insert into night_group values (41)");
        // Comes last because the window reads its fee tree on opening: a fee inserted later needs
        // the console reopened.
        open("w_velmora_gl_01");
    }

    // Stores one 果盘 at 68 behind the console's back, so a bill already on the screen doesn't show
    // it. With a room given, the line belongs to that room and the console neither lists nor
    // charges it.
    void store_line(int bill, int line, const QString& operator_id, const Value& room = {})
    {
        sql("insert into velmora_fyk (in_iden, max_iden, fy_iden, jf_number, jf_unit, op_code, je, house_code) "
            "values (:bill, :line, '2', 1, '02', :operator, 68, :room)",
            {{"bill", bill}, {"line", line}, {"operator", operator_id}, {"room", room}});
    }

    /// A line of 青岛啤酒 at 12.5 that another operator, or another program, stored.
    void store_beer(int bill, int line, const QString& quantity, const QString& waived = "0")
    {
        // The amount is worked out from the quantity, with scaled(125, 1) standing for 12.5, so a
        // test need only pick a quantity to bring a bill near its limit: 7999999999 gives
        // 99999999987.50.
        const Decimal number = Decimal::parse(quantity).value();
        sql("insert into velmora_fyk (in_iden, max_iden, fy_iden, jf_number, jf_unit, op_code, je, mian_flag) "
            "values (:bill, :line, '11', :quantity, '01', 'liming', :amount, :waived)",
            {{"bill", bill},
             {"line", line},
             {"quantity", number},
             {"amount", number * Decimal::scaled(125, 1)},
             {"waived", waived}});
    }

    // Checks out the bill that is already called up. A test must do call_up first, since a number
    // that is merely typed has no lines to charge.
    void check_out_bill()
    {
        expect_box("提示", "是否要结帐？", yes);
        expect_box("提示", "结帐成功!");
        click("cb_3");
    }

    // Ordered by bill and line, so that expectations can list the rows in a fixed order, whoever
    // stored them first.
    QStringList stored_lines()
    {
        return rows("select in_iden, max_iden, fy_iden, jf_number, je from velmora_fyk order by 1, 2");
    }

    // A snapshot to compare before and after a refused or failed command. It includes the number
    // counter, so a failed save that used up a bill number would show as well as a half-written
    // bill.
    QStringList all_tables()
    {
        QStringList all;
        for (const QString table : {"night_group", "velmora_fyk", "velmora_fyk_bak", "velmora_jz", "qovu_jz"})
            all << table << rows("select * from " + table);
        return all;
    }
};

TEST_F(BillingConsole, TakesABillFromItsOpeningToItsPrint)
{
    click("cb_6");
    EXPECT_EQ(text_of("sle_2"), "42");
    double_click_item("tv_3", "青岛啤酒");
    type("1.5");
    screenshot("console_tree");
    click("cbx_1");
    double_click("dw_4", 4, "fy_name");
    click("dw_1", 2, "mian_flag");
    // Typed in capitals, though the stored pym is ccgh: the search must ignore case for Enter to
    // add 长城干红.
    fill("sle_3", "CC");
    press(Qt::Key_Return);
    type("2");
    press(Qt::Key_Return);
    // The waived line still shows its full 68.00; the waiver counts only in the totals.
    EXPECT_THAT(shown("dw_1", {"max_iden", "fy_iden", "jf_unit", "sum_je"}),
                ElementsAre("1|青岛啤酒|瓶|18.75", "2|果盘|份|68.00", "3|长城干红|瓶|576.00"));
    screenshot("console_list");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "cb_1");
    save();
    EXPECT_THAT(stored_lines(), ElementsAre("42|1|11|1.5|18.75", "42|2|2|1|68", "42|3|12|2|576"));
    EXPECT_THAT(shown("dw_2", {"in_iden"}), ElementsAre("42"));
    screenshot("console_idle");

    call_up("42");
    check_out_bill();
    EXPECT_THAT(stored_lines(), IsEmpty());
    EXPECT_THAT(rows("select jf_number, dj_iden from velmora_fyk_bak order by max_iden"),
                ElementsAre("1.5|0", "1|0", "2|0"));
    // The charged total is 18.75 + 576 = 594.75, and the waived 68 is kept apart in md_je. Being
    // the bill's first checkout, it gets dj_iden 0.
    EXPECT_THAT(rows("select in_iden, dj_iden, op_code, je, md_je from velmora_jz"),
                ElementsAre("42|0|system|594.75|68"));
    EXPECT_THAT(rows("select in_iden, max_iden, jl_iden, sum_je from qovu_jz"), ElementsAre("42|1|0|594.75"));
    EXPECT_THAT(last_print(), AllOf(Includes("青岛啤酒 瓶 1.5 18.75"), Includes("594.75"),
                                    Includes("伍佰玖拾肆元柒角伍分"), Includes("金海湾大酒店夜总会")));
    screenshot_print("bill");
}

TEST_F(BillingConsole, ChargesEveryOperatorsLinesOnceAndLeavesARoomsAlone)
{
    store_line(7, 1, "wangfang");
    store_line(7, 2, "system", "801");
    // An earlier checkout of the same bill number, with dj_iden 0. The new one must take 1, and
    // neither this 999 nor the archived line's may reach its total or its print.
    sql("insert into velmora_jz_js (in_iden, dj_iden, je) values (7, 0, 999)");
    sql("insert into velmora_fyk_bak (in_iden, max_iden, dj_iden, fy_iden, je) values (7, 1, 0, '12', 999)");
    call_up("7");
    EXPECT_THAT(shown("dw_1", {"max_iden", "sum_je"}), ElementsAre("1|68.00"));
    double_click_item("tv_3", "青岛啤酒");
    // The new line is numbered 3, not 2: the room's line isn't shown but already holds number 2 on
    // this bill.
    EXPECT_THAT(shown("dw_1", {"max_iden"}), ElementsAre("1", "3"));
    // Takes number 3 while the console still shows its own unsaved line under it, so the save has
    // to give that line another number instead of failing or overwriting hers.
    store_line(7, 3, "wangfang"); // she is quicker to save
    save();

    call_up("7");
    check_out_bill();
    // Both of wangfang's 果盘 and the one beer: 68 + 68 + 12.5 = 148.5.
    EXPECT_THAT(rows("select dj_iden, je from velmora_jz"), ElementsAre("1|148.5"));
    EXPECT_THAT(stored_lines(), ElementsAre("7|2|2|1|68"));
    EXPECT_THAT(last_print(), AllOf(Includes("148.50"), Not(Includes("999"))));
}

TEST_F(BillingConsole, GivesANewBillAnotherNumberWhenTheOfferedOneIsTaken)
{
    click("cb_6");
    double_click_item("tv_3", "青岛啤酒");
    // Another workstation has meanwhile been given 42 and saved a line on it. The save must notice
    // that the offered number is used and tell the cashier the new one.
    sql("update night_group set max_iden = 42");
    store_line(42, 1, "system");
    expect_box("提示", "保存成功\n编号：43");
    click("cb_1");
    EXPECT_THAT(stored_lines(), ElementsAre("42|1|2|1|68", "43|1|11|1|12.5"));
    EXPECT_THAT(rows("select max_iden from night_group"), ElementsAre("43"));
}

TEST_F(BillingConsole, NeitherChecksOutNorSavesABillThatWasCheckedOutElsewhere)
{
    store_line(7, 1, "system");
    call_up("7");
    // A second connection plays the other workstation. The console keeps showing the bill as it
    // was, and only finds out when it acts on it.
    Connection elsewhere;
    ASSERT_TRUE(elsewhere.open(address()));
    ASSERT_TRUE(check_out(elsewhere, {{7}, "wangfang"}));
    const QStringList before = all_tables();

    expect_box("提示", "是否要结帐？", yes);
    expect_box("提示：", "此单据的费用已被其他工作站改动,请核对后再结帐!");
    click("cb_3");
    // The refused checkout also reads the bill again, which now has no lines. The save tried next
    // must not bring the closed bill back to life.
    EXPECT_EQ(grid("dw_1").row_count(), 0);
    double_click_item("tv_3", "果盘");
    expect_box("提示：", "单据号有错,请重新输入,然后打回车!");
    click("cb_1");
    EXPECT_EQ(all_tables(), before);
    EXPECT_EQ(print_count(), 0);
}

TEST_F(BillingConsole, RefusesWhatCannotBeChargedAndKeepsWhatWasTyped)
{
    expect_box("提示:", "编号为空!");
    double_click_item("tv_3", "果盘");
    click("cb_6");
    expect_box("提示：", "此费用项目不是费用明细!");
    double_click_item("tv_3", "酒水");
    double_click_item("tv_3", "果盘");
    // The last is no wider than the quantity's column, but its amount at 68 is wider than the amount's.
    for (const QString quantity : {"2'%", "12345678901", "1470588236"}) {
        // Selects the whole quantity, so that each attempt replaces the refused text, which stays
        // in the cell, instead of adding to it.
        press(Qt::Key_A, Qt::ControlModifier);
        type(quantity);
        expect_box("提示：", "数据无效,请重新输入!");
        click("cb_1");
        EXPECT_EQ(grid("dw_1").edit_text(), quantity);
    }
    press(Qt::Key_A, Qt::ControlModifier);
    type("3");

    expect_box("提示", "数据有改动! 请保存");
    click("sle_2");
    press(Qt::Key_Return);
    expect_box("提示", "是否要结帐？", yes);
    expect_box("提示：", "数据有改动，请先保存后再结帐!");
    click("cb_3");
    expect_box("提示", "是否要放弃所修改的数据？", no);
    click("cb_7");
    click("cbx_1");
    // A quote and a percent sign are searched for as plain text: they match no fee, where a
    // wildcard would have listed all of them.
    type("'%");
    EXPECT_EQ(grid("dw_4").row_count(), 0);
    save();
    EXPECT_THAT(stored_lines(), ElementsAre("42|1|2|3|204"));

    press(Qt::Key_Escape);
    EXPECT_FALSE(is_open("w_velmora_gl_01"));
}

TEST_F(BillingConsole, ShowsAndPrintsTheWidestQuantitiesPricesAndAmountsThatItAcceptsWhole)
{
    // The price of 包场 has four decimals and is shown rounded, as -100000000000.00, one character
    // wider than any amount with eleven digits before the point and no sign.
    sql("insert into velmora_fy_dictionary (item_iden, f_item_iden, fy_name, pym, fy_unit, price, is_mx, is_valid) "
        "values ('13', '1', '开瓶费', 'kpf', '01', 0.01, 'Y', '1'), ('14', '1', '包场', 'bc', '02', "
        "-99999999999.9999, 'Y', '1')");
    press(Qt::Key_Escape);
    open("w_velmora_gl_01"); // with them in its tree
    click("cb_6");
    // The widest quantity, price and amounts, in an order in which the bill's totals always fit.
    double_click_item("tv_3", "青岛啤酒");
    type("7999999999");
    double_click_item("tv_3", "包场");
    click("dw_1", 2, "mian_flag");
    double_click_item("tv_3", "开瓶费");
    type("-9999999999.99");
    press(Qt::Key_Return);
    EXPECT_THAT(shown("dw_1", {"jf_number", "price", "sum_je"}),
                ElementsAre("7999999999|12.50|99999999987.50", "1|-100000000000.00|-100000000000.00",
                            "-9999999999.99|0.01|-100000000.00"));
    // The charged total is 99999999987.50 - 100000000.00 = 99899999987.50, and the waived 包场
    // stands alone in the other. Both are repeated on every row of the grid.
    EXPECT_THAT(shown("dw_1", {"yj_sum_je", "md_sum_je"}), testing::Each("99899999987.50|-100000000000.00"));
    screenshot("console_widest");
    save();
    call_up("42");
    check_out_bill();
    EXPECT_THAT(last_print(),
                AllOf(Includes("7999999999 99999999987.50"), Includes("1 -100000000000.00"),
                      Includes("-9999999999.99 -100000000.00"), Includes("99899999987.50"), Not(Includes("…"))));
    screenshot_print("bill_widest");
}

TEST_F(BillingConsole, RefusesAQuantityOrAWaiverThatMakesTheBillTooLargeToCheckOut)
{
    // Another operator's lines, charged and waived: room for 68 more in each total, though not for 136.
    store_beer(7, 1, "7999999990");
    // The charged lines now come to 99999999875.00 and the waived ones to 99999999950.00, each
    // total being checked by itself.
    store_beer(7, 2, "7999999996", "1");
    call_up("7");
    double_click_item("tv_3", "果盘");
    press(Qt::Key_A, Qt::ControlModifier);
    // Two 果盘 would make 99999999875 + 136 = 100000000011, which is refused; one makes 99999999943,
    // which still fits.
    type("2");
    expect_box("提示：", "数据无效,请重新输入!");
    click("cb_1");
    EXPECT_EQ(grid("dw_1").edit_text(), "2");
    press(Qt::Key_A, Qt::ControlModifier);
    type("1");
    expect_box("提示：", "数据无效,请重新输入!");
    // Waiving moves the 68 from the charged to the waived total, which would become 99999999950 +
    // 68 = 100000000018, so the click is refused and the line stays charged.
    click("dw_1", 1, "mian_flag");

    // A line stored since the quantity was typed leaves no room for it.
    store_beer(7, 3, "5");
    // The other operator's 62.50 brings the charged total to 99999999875 + 68 + 62.50 =
    // 100000000005.50. Only the save can see this, as it has to count the lines stored by then and
    // not those the console last read.
    expect_box("提示", "保存失败");
    click("cb_1");
    EXPECT_EQ(stored_lines().size(), 3);
    sql("delete from velmora_fyk where max_iden = 3");
    save();
    EXPECT_THAT(rows("select jf_number, coalesce(mian_flag, '0') from velmora_fyk where op_code = 'system'"),
                ElementsAre("1|0"));

    call_up("7");
    check_out_bill();
    EXPECT_THAT(rows("select je, md_je from velmora_jz"), ElementsAre("99999999943|99999999950"));
    EXPECT_THAT(rows("select sum_je from qovu_jz"), ElementsAre("99999999943"));
}

TEST_F(BillingConsole, RefusesAFeeThatMakesTheBillTooLargeToCheckOutBeforeAddingIt)
{
    // 99999999987.50 leaves no room for another 青岛啤酒 at 12.50, nor for a 果盘 at 68.
    click("cb_6");
    double_click_item("tv_3", "青岛啤酒");
    type("7999999999");
    // One more beer would make exactly 100000000000.00, one digit too many. The same refusal is
    // then checked for each way of adding a fee: the tree, Enter in the code entry and a double
    // click in the list.
    expect_box("提示：", "数据无效,请重新输入!");
    double_click_item("tv_3", "果盘"); // which also takes the quantity being typed
    screenshot("console_fee_refused");
    click("cbx_1");
    type("11");
    expect_box("提示：", "数据无效,请重新输入!");
    press(Qt::Key_Return);
    expect_box("提示：", "数据无效,请重新输入!");
    double_click("dw_4", 1, "fy_name");
    EXPECT_THAT(shown("dw_1", {"fy_iden", "jf_number", "yj_sum_je"}),
                ElementsAre("青岛啤酒|7999999999|99999999987.50"));
    // The refusals leave the accepted line as it was, and it can still be saved.
    save();
    EXPECT_THAT(stored_lines(), ElementsAre("42|1|11|7999999999|99999999987.5"));

    // Another operator's lines on a bill count too.
    store_beer(7, 1, "7999999999");
    call_up("7");
    const QStringList before = all_tables();
    click("sle_3");
    expect_box("提示：", "数据无效,请重新输入!");
    press(Qt::Key_Return);
    EXPECT_THAT(shown("dw_1", {"jf_number", "sum_je"}), ElementsAre("7999999999|99999999987.50"));
    click("cb_1");
    EXPECT_EQ(all_tables(), before);
}

TEST_F(BillingConsole, TellsAFeeThatCannotBeReadAsSuchAndAddsNothing)
{
    click("cb_6");
    click("cbx_1");
    type("11");
    // Makes the lookup of the fee's price fail, so the console must report a read error and not
    // mistake the fee for an unknown or an oversized one.
    fail_statement("from velmora_fy_dictionary where item_iden = :code");
    expect_box("提示", "提取费用数据失败,可能的原因是:\r\nrehearsed failure");
    press(Qt::Key_Return);
    // Confirms that the rehearsed failure was really met; without it, a reworded statement would
    // let the test pass through another path.
    EXPECT_TRUE(has_failed());
    EXPECT_EQ(grid("dw_1").row_count(), 0);
    press(Qt::Key_Return); // once it can be read, the same fee is added
    EXPECT_THAT(shown("dw_1", {"fy_iden", "jf_number"}), ElementsAre("青岛啤酒|1"));
}

TEST_F(BillingConsole, RefusesToCheckOutLinesThatAddUpToMoreThanABillHolds)
{
    store_beer(7, 1, "7999999999.99");
    // Each of the two lines fits by itself, but together they come to nearly 200000000000. They
    // are stored directly because the console would refuse to enter them.
    sql("insert into velmora_fyk (in_iden, max_iden, fy_iden, jf_number, jf_unit, op_code, je) "
        "values (7, 2, '2', 1470588235.29, '02', 'system', 99999999999.72)");
    call_up("7");
    const QStringList before = all_tables();
    expect_box("提示", "是否要结帐？", yes);
    expect_box("提示：", "本单金额过大,无法结帐!");
    click("cb_3");
    EXPECT_EQ(all_tables(), before);
    EXPECT_EQ(print_count(), 0);
}

TEST_F(BillingConsole, DeletesALineAndRepricesTheRest)
{
    store_line(7, 1, "system");
    store_line(7, 2, "system");
    // The line was stored at 68. Saving prices it afresh from the list, which is why 70 is
    // expected below.
    sql("update velmora_fy_dictionary set price = 70 where item_iden = '2'");
    call_up("7");
    click("dw_1", 2, "fy_iden");
    // The button sits outside the rows, hence row 0, and deletes the row made current by the click
    // before it. The new beer then takes the freed number 2.
    click("dw_1", 0, "b_1");
    double_click_item("tv_3", "青岛啤酒");
    save();
    EXPECT_THAT(stored_lines(), ElementsAre("7|1|2|1|70", "7|2|11|1|12.5"));
}

TEST_F(BillingConsole, EveryStepOfAFirstSaveCanFailAndBeTriedAgain)
{
    // Without a counter row, the first save must also create one; that adds the third step below
    // and makes the bill's number 1 instead of 42.
    sql("delete from night_group");
    click("cb_6");
    double_click_item("tv_3", "果盘");
    type("2");
    press(Qt::Key_Return); // takes the quantity, which looks at the bill's other lines first
    const QStringList before = all_tables();
    const BillingError counter{"提示信息:", "更新单据号组失败!…"};
    const BillingError not_saved{"提示", "保存失败"};
    const BillingError refused_line{"提示信息", "在第1行,可能错误是：…"};
    // One entry for each database step of the save, in order, with the boxes its failure raises. A
    // step added to or taken from the save shifts those after it, and this list must follow. The
    // seventh shows two boxes: the refused line, then the failed save.
    const std::vector<std::vector<BillingError>> boxes_by_step{{counter},
                                                               {counter},
                                                               {{"提示信息:", "初始化单据号组失败!…"}},
                                                               {not_saved},
                                                               {not_saved},
                                                               {not_saved},
                                                               {refused_line, not_saved},
                                                               {not_saved}};
    int step = 0;
    for (const auto& boxes : boxes_by_step) {
        SCOPED_TRACE(++step);
        fail_step(step);
        for (const BillingError& box : boxes)
            expect_box(box.title, box.text);
        click("cb_1");
        // Whatever step failed, those before it are undone, and the bill stays open in the console
        // for the next try.
        EXPECT_EQ(all_tables(), before);
        EXPECT_EQ(text_of("cb_6"), "&N 取消开单");
    }
    save();
    EXPECT_THAT(stored_lines(), ElementsAre("1|1|2|2|136"));
}

TEST_F(BillingConsole, EveryStepOfACheckoutCanFailAndBeTriedAgain)
{
    store_line(7, 1, "system");
    call_up("7");
    const QStringList before = all_tables();
    const BillingError archive{"提示信息1:", "插入入住客人夜总会费用信息失败!…"};
    const BillingError record{"提示信息2:", "插入入住客人夜总会结帐信息失败!…"};
    const BillingError post{"提示信息3:", "记录客人费用总库表失败!…"};
    const BillingError clear{"提示信息:", "清客人夜总会费用库表失败!…"};
    int step = 0;
    // Ten steps: four archive the lines, three record the checkout, one posts the total and two
    // clear the bill. The order matters, as a step's number decides which box is expected.
    for (const BillingError& box : {archive, archive, archive, archive, record, record, record, post, clear, clear}) {
        SCOPED_TRACE(++step);
        fail_step(step);
        expect_box("提示", "是否要结帐？", yes);
        expect_box(box.title, box.text);
        click("cb_3");
        EXPECT_EQ(all_tables(), before);
    }
    // Nothing is printed before the checkout has gone through, so ten failed tries leave no bill
    // in a customer's hands.
    EXPECT_EQ(print_count(), 0);
    check_out_bill();
    EXPECT_EQ(print_count(), 1);
}

TEST_F(BillingConsole, OpensNoBillWithoutANumber)
{
    fail_statement("night_group");
    expect_box("提示", "提取编号失败!…");
    click("cb_6");
    EXPECT_EQ(text_of("cb_6"), "&N 开单");
    EXPECT_EQ(text_of("sle_2"), "");
}

TEST_F(BillingConsole, MovesThroughTheBillListAndAsksBeforeDiscardingADeletion)
{
    store_line(7, 1, "system");
    store_line(9, 1, "system");
    store_line(9, 2, "system");
    click("cb_5");
    EXPECT_EQ(focused(), "sle_2");
    type("9");
    // Typing a number opens the list but neither narrows it nor picks the match: row 1, bill 7, is
    // selected although 9 was typed.
    EXPECT_THAT(shown("dw_2", {"in_iden"}), ElementsAre("7", "9"));
    EXPECT_TRUE(grid("dw_2").is_selected(1));
    press(Qt::Key_Down);
    EXPECT_FALSE(grid("dw_2").is_selected(1));
    EXPECT_TRUE(grid("dw_2").is_selected(2));
    EXPECT_EQ(text_of("sle_2"), "9");
    press(Qt::Key_Return);
    EXPECT_EQ(grid("dw_1").row_count(), 2);
    EXPECT_FALSE(grid("dw_2").isVisible());

    // Only a deletion is pending, which the modified count does not see.
    click("dw_1", 1, "fy_iden");
    click("dw_1", 0, "b_1");
    expect_box("提示", "是否要放弃所修改的数据？", no);
    click("cb_5");
    EXPECT_EQ(grid("dw_1").row_count(), 1);
    EXPECT_EQ(text_of("sle_2"), "9");
    expect_box("提示", "数据有改动! 请保存");
    click("cb_6");
    expect_box("提示", "是否要放弃所修改的数据？", yes);
    click("cb_5");
    EXPECT_EQ(grid("dw_1").row_count(), 0);
    EXPECT_EQ(text_of("sle_2"), "");
    expect_box("提示", "是否要放弃所修改的数据？", no); // until a save, the deletion still counts
    click("cb_7");

    // Cancelling a new bill empties the number but leaves the mode to its own button.
    click("cb_6");
    EXPECT_EQ(text_of("sle_2"), "42");
    expect_box("提示", "是否要放弃所修改的数据？", yes);
    click("cb_5");
    EXPECT_EQ(text_of("sle_2"), "");
    EXPECT_EQ(text_of("cb_6"), "&N 取消开单");
    click("cb_6");
    EXPECT_EQ(text_of("cb_6"), "&N 开单");

    call_up("9");
    // Row 1 is deleted twice, since the second line moves up once the first is gone.
    for (int line = 1; line <= 2; ++line) {
        click("dw_1", 1, "fy_iden");
        click("dw_1", 0, "b_1");
    }
    expect_box("提示：", "请输入消费项目!");
    click("cb_1");
    EXPECT_EQ(rows("select count(*) from velmora_fyk where in_iden = 9"), QStringList{"2"});
    expect_box("提示", "是否要放弃所修改的数据？", no);
    click("cb_7");
    // Esc closes the console even with the two deletions unsaved, whereas cb_7 has just asked
    // about them.
    press(Qt::Key_Escape);
    EXPECT_FALSE(is_open("w_velmora_gl_01"));
}

// The list of open bills is a drop-down list: Esc closes it alone, Tab closes it and goes on with the number as
// typed, and it closes when the focus leaves the console for another window.
TEST_F(BillingConsole, TheBillListClosesByEscAndTabAndWhenTheFocusLeavesTheConsole)
{
    store_line(7, 1, "system");
    click("cb_5");
    type("7");
    ASSERT_TRUE(grid("dw_2").isVisible());
    press(Qt::Key_Escape);
    EXPECT_FALSE(grid("dw_2").isVisible());
    ASSERT_TRUE(is_open("w_velmora_gl_01"));
    EXPECT_EQ(focused(), "sle_2");

    type("7");
    press(Qt::Key_Tab);
    EXPECT_FALSE(grid("dw_2").isVisible());
    EXPECT_EQ(focused(), "cb_6");
    // The second 7 is added to the first. Tab leaves the number so, without replacing it by the
    // bill selected in the list.
    EXPECT_EQ(text_of("sle_2"), "77");

    fill("sle_2", "7");
    ASSERT_TRUE(grid("dw_2").isVisible());
    ScratchWindow::define("w_other", Window::Kind::separate, [](ScratchWindow&) {});
    open("w_other");
    EXPECT_FALSE(grid("dw_2").isVisible());
}

// The list of open bills hangs below the number only while it holds one: not for a cashier without open bills, nor
// once a new bill is given up or the last one checked out; it comes with the first bill saved.
TEST_F(BillingConsole, HangsTheListOfOpenBillsOnlyWhileItHoldsOne)
{
    const auto list_is_drawn = [&] { return grid("dw_2").isVisible(); };
    EXPECT_FALSE(list_is_drawn());
    type("4");
    EXPECT_FALSE(list_is_drawn());
    // The first click opens bill 42 and the second gives it up; an unsaved bill never enters the
    // list.
    click("cb_6");
    click("cb_6");
    EXPECT_EQ(text_of("sle_2"), "");
    EXPECT_FALSE(list_is_drawn());

    click("cb_6");
    double_click_item("tv_3", "果盘");
    save();
    EXPECT_TRUE(list_is_drawn());
    EXPECT_THAT(shown("dw_2", {"in_iden"}), ElementsAre("42"));
    screenshot("console_bill_list");
    call_up("42");
    check_out_bill();
    EXPECT_FALSE(list_is_drawn());
    type("4");
    EXPECT_FALSE(list_is_drawn());
}

TEST_F(BillingConsole, AddsFromTheFeeCodeEntryByKeyAndChecksOutOnlyACalledUpBill)
{
    click("cbx_1");
    EXPECT_EQ(focused(), "sle_3");
    type("1");
    EXPECT_THAT(shown("dw_4", {"item_iden"}), ElementsAre("1", "11", "12"));
    EXPECT_EQ(grid("dw_4").current_row(), 1);
    press(Qt::Key_Down);
    EXPECT_EQ(grid("dw_4").current_row(), 2);
    expect_box("提示：", "编号为空!");
    // With no bill open there is nothing to add the fee to, so the console refuses it and moves
    // the focus to the number, from the code entry and the list alike.
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "sle_2");
    expect_box("提示：", "编号为空!");
    double_click("dw_4", 3, "fy_name");
    EXPECT_EQ(focused(), "sle_2");

    click("cb_6");
    click("sle_3");
    // Moves to 长城干红 in row 3, and the Up further down goes back to 青岛啤酒 in row 2. The list keeps
    // its place after a fee is added.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "dw_1");
    click("sle_3");
    press(Qt::Key_Up);
    press(Qt::Key_Return);
    EXPECT_THAT(shown("dw_1", {"max_iden", "fy_iden"}), ElementsAre("1|长城干红", "2|青岛啤酒"));
    click("sle_3");
    press(Qt::Key_A, Qt::ControlModifier);
    type("x");
    EXPECT_EQ(grid("dw_4").row_count(), 0);
    // With an empty list, Enter and the paging keys have no row to act on and must leave the
    // bill's two lines alone.
    press(Qt::Key_Return);
    press(Qt::Key_PageDown);
    EXPECT_EQ(grid("dw_1").row_count(), 2);
    save();

    // Saving has emptied the number, so the checkout asks for one even though the cashier has just
    // worked on bill 42.
    expect_box("提示", "是否要结帐？", yes);
    expect_box("提示：", "请输入编号!");
    click("cb_3");
    fill("sle_2", "42"); // typed, but not called up with Enter
    expect_box("提示", "是否要结帐？", yes);
    expect_box("提示信息:", "客人没有费用!");
    click("cb_3");
    expect_box("提示", "是否要结帐？", no);
    click("cb_3");
    EXPECT_EQ(rows("select count(*) from velmora_fyk"), QStringList{"2"});
    EXPECT_EQ(print_count(), 0);
}

// Alt with a letter is a command and never text, and Alt+S turns between 保存 and 结帐 from where the focus is.
TEST_F(BillingConsole, WorksABillByAccessKeysWhateverTheyDidBefore)
{
    store_line(240, 1, "system");
    press(Qt::Key_N, Qt::AltModifier); // 开单
    double_click_item("tv_3", "青岛啤酒");
    type("2");
    press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(focused(), "cb_1");
    expect_box_closed_by(Qt::Key_Return, "提示", "保存成功");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "sle_2");

    // Had any of these letters reached the entry as text, the number typed next would not be 240
    // and no bill would be called up.
    for (const Qt::Key letter : {Qt::Key_X, Qt::Key_W, Qt::Key_Z})
        press(letter, Qt::AltModifier);
    type("240\n");
    // The first Alt+S goes to 保存 and the second on to 结帐. They only move the focus; Space then
    // presses the button.
    press(Qt::Key_S, Qt::AltModifier);
    press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(focused(), "cb_3");
    expect_box("提示", "是否要结帐？", yes);
    expect_box("提示", "结帐成功!");
    press(Qt::Key_Space);
    EXPECT_THAT(rows("select in_iden, je from velmora_jz"), ElementsAre("240|68"));
    EXPECT_THAT(stored_lines(), ElementsAre("42|1|11|2|25"));
}

TEST_F(BillingConsole, AConsoleOpenedWithoutTheServersTimeReadsItForItsLinesAndItsCheckout)
{
    // Closes the console that the fixture opened, so that the next one meets the failure while
    // opening.
    press(Qt::Key_Escape);
    fail_statement("server_now()");
    open("w_velmora_gl_01");
    EXPECT_TRUE(has_failed());
    click("cb_6");
    // Fails the second attempt too: without a time the fee isn't added at all, rather than added
    // with an empty op_date. The third attempt succeeds.
    fail_statement("server_now()");
    expect_box("提示", "提取服务器时间数据失败.rehearsed failure");
    double_click_item("tv_3", "青岛啤酒");
    EXPECT_EQ(grid("dw_1").row_count(), 0);

    double_click_item("tv_3", "青岛啤酒");
    save();
    call_up("42");
    check_out_bill();
    EXPECT_THAT(rows("select count(*) from velmora_fyk_bak where op_date is null"), ElementsAre("0"));
    EXPECT_THAT(rows("select count(*) from qovu_jz where op_date is null"), ElementsAre("0"));
}

TEST_F(BillingConsole, OpenBillsThatCouldNotBeReadAtTheOpeningAreReadAtTheFirstTypedNumber)
{
    store_line(7, 1, "system");
    press(Qt::Key_Escape);
    // The opening goes on without the list of bills, and the first typed digit reads it again.
    fail_statement("select distinct in_iden from velmora_fyk");
    expect_box("数据库错误", "rehearsed failure");
    open("w_velmora_gl_01");
    type("7");
    EXPECT_THAT(shown("dw_2", {"in_iden"}), ElementsAre("7"));
}

TEST_F(BillingConsole, PrintsAWaivedBillAsNothingDue)
{
    store_line(7, 1, "system");
    call_up("7");
    click("dw_1", 1, "mian_flag");
    save();
    call_up("7");
    check_out_bill();
    EXPECT_THAT(rows("select je, md_je from velmora_jz"), ElementsAre("0|68"));
    EXPECT_THAT(rows("select sum_je from qovu_jz"), ElementsAre("0"));
    // For nothing due, the line for the amount in words stays empty.
    EXPECT_THAT(last_print(), Includes("免去金额: 68.00 小写: 0.00\n大写金额:\n"));
}

/// The console through a real restart of its PostgreSQL server.
using ConsoleServerRestart = ServerRestart<BillingConsole>;

TEST_F(ConsoleServerRestart, KeepsTheTypedLineWhileTheServerIsDownAndSavesItOnceItIsBack)
{
    click("cb_6");
    double_click_item("tv_3", "青岛啤酒");
    type("4");
    {
        // The server is down for as long as this object lives, so the closing brace brings it back
        // before the save is tried again.
        const StoppedTestServer stopped;
        expect_box("提示信息:", "更新单据号组失败!…");
        click("cb_1");
        EXPECT_THAT(shown("dw_1", {"fy_iden", "jf_number"}), ElementsAre("青岛啤酒|4"));
        // The failed save keeps both the typed quantity and the offered number, so the repeat
        // below stores 4 × 12.5 = 50 on bill 42.
        EXPECT_EQ(text_of("sle_2"), "42");
    }
    save();
    EXPECT_THAT(stored_lines(), ElementsAre("42|1|11|4|50"));

    // Nothing tells the console of a restart while it is idle, and its next command goes through all the same.
    restart_test_server();
    call_up("42");
    check_out_bill();
    EXPECT_THAT(rows("select in_iden, je from velmora_jz"), ElementsAre("42|50"));
}

TEST_F(ConsoleServerRestart, OpenedWhileTheServerIsDownItTellsItOnceAndReadsWhatItLacksOnceItIsBack)
{
    store_line(240, 1, "system");
    press(Qt::Key_Escape);
    {
        const StoppedTestServer stopped;
        // A single box for the whole opening, though several reads fail; typing the number
        // afterwards is not answered with another.
        expect_box("提示信息", "在第0行,可能错误是：与数据库服务器的连接已断开…");
        open("w_velmora_gl_01");
        type("240");
        EXPECT_EQ(text_of("sle_2"), "240");
        EXPECT_EQ(grid("dw_4").row_count(), 0);
    }
    // The first command after the server is back reads the bill and also the fee list that the
    // opening could not get, without the window being reopened.
    press(Qt::Key_Return);
    EXPECT_THAT(shown("dw_1", {"fy_iden", "jf_number"}), ElementsAre("果盘|1"));
    EXPECT_EQ(grid("dw_4").row_count(), 4);
    double_click_item("tv_3", "青岛啤酒");
    EXPECT_THAT(shown("dw_1", {"fy_iden", "jf_number"}), ElementsAre("果盘|1", "青岛啤酒|1"));
}

} // namespace
