// What a cashier collects is what the console shows as 应交金额: whoever entered the lines, and whatever the prices
// have done since they were saved, the checkout records, archives, prints and reprints that amount.
#include "programs/common/libraries.h"
#include "support/books.h"
#include "support/hands.h"
#include "velmora/shell/w_main_window.h"
#include "velmora_manager/billing/console_steps.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The sample venue, whose bills 240 and 241 system opened tonight.
class SharedBill : public ConsoleSteps {
protected:
    SharedBill()
    {
        register_libraries();
        load_sample_venue();
    }

    static void sign_in(const QString& id) { globals().gstruserid = id; }

    /// The bill's 应交金额 and 免金额 as the console shows them.
    QString shown_totals()
    {
        const QStringList totals = shown("dw_1", {"yj_sum_je", "md_sum_je"});
        return totals.isEmpty() ? QString() : totals.first();
    }

    /// Checks out the bill in the console, and expects the same two amounts in its checkout record, its archived
    /// lines, its print and 结帐补打's image of it; answers them.
    QString check_out_as_shown(const QString& bill, const QString& cashier)
    {
        const QString totals = shown_totals();
        Window* console = find_window("w_velmora_gl_01");
        if (console) { // the room console asks nothing
            expect_box("提示", "是否要结帐？", yes);
            expect_box("提示", "结帐成功!");
        } else {
            console = find_window("w_velmora_gl");
        }
        click("cb_3");
        const QStringList amounts = totals.split('|');
        EXPECT_THAT(rows("select op_code, je, md_je from velmora_jz where in_iden = :bill", {{"bill", bill}}),
                    ElementsAre(cashier + "|" + plain(amounts[0]) + "|" + plain(amounts[1])));
        EXPECT_THAT(
            rows("select sum(case when mian_flag = '1' then 0 else je end),"
                 " sum(case when mian_flag = '1' then je else 0 end) from velmora_fyk_bak where in_iden = :bill",
                 {{"bill", bill}}),
            ElementsAre(plain(amounts[0]) + "|" + plain(amounts[1])));
        EXPECT_THAT(last_print(), AllOf(Includes("免去金额: " + amounts[1]), Includes("小写: " + amounts[0])));
        EXPECT_THAT(book_violations(sqlca()), IsEmpty());

        open("w_jz_dj_bd");
        call_up(bill);
        EXPECT_THAT(shown("dw_3", {"compute_1", "compute_2"}), testing::Each(totals));
        find_window("w_jz_dj_bd")->close();
        settle();
        activate(*console);
        return totals;
    }

    /// A number as rows() gives it: without trailing zeros.
    static QString plain(QString shown)
    {
        if (shown.contains('.'))
            shown.remove(QRegularExpression("\\.?0+$"));
        return shown;
    }

    QStringList stored_lines(const QString& bill)
    {
        return rows("select max_iden, op_code, jf_number, je, coalesce(mian_flag, '0') from velmora_fyk"
                    " where in_iden = :bill order by max_iden",
                    {{"bill", bill}});
    }
};

TEST_F(SharedBill, ACashierSeesAndChecksOutEveryLineOfABillThatAnotherBegan)
{
    const QStringList systems_lines = stored_lines("240");
    ASSERT_EQ(systems_lines.size(), 4);
    sign_in("wangfang");
    open("w_velmora_gl_01");
    call_up("240");
    EXPECT_EQ(shown_totals(), "742.00|0.00");
    EXPECT_EQ(grid("dw_1").row_count(), 4);
    screenshot("console_shared_bill");
    click("cbx_1");
    fill("sle_3", "cspj\n");
    save();
    EXPECT_EQ(stored_lines("240").mid(0, 4), systems_lines) << "her save leaves system's lines as he entered them";

    call_up("240");
    EXPECT_EQ(check_out_as_shown("240", "wangfang"), "760.00|0.00");
}

// The other order: system changes the quantity of one of her lines, waives another and deletes a third, and checks
// out what he sees.
TEST_F(SharedBill, ACashierWaivesAndDeletesTheLinesOfAnotherAndChecksOutWhatHeSees)
{
    sign_in("wangfang");
    open("w_velmora_gl_01");
    click("cb_6");
    const QString bill = text_of("sle_2");
    click("cbx_1");
    for (const QString code : {"cspj\n", "mjt\n", "cspj\n"})
        fill("sle_3", code);
    save();
    find_window("w_velmora_gl_01")->close();
    settle();

    sign_in("system");
    open("w_velmora_gl_01");
    call_up(bill);
    EXPECT_EQ(shown_totals(), "84.00|0.00");
    click("dw_1", 1, "jf_number");
    press(Qt::Key_A, Qt::ControlModifier);
    type("2");
    click("dw_1", 2, "mian_flag");
    click("dw_1", 3, "max_iden");
    click("dw_1", 0, "b_1");
    EXPECT_EQ(shown_totals(), "36.00|48.00");
    save();
    EXPECT_THAT(stored_lines(bill), ElementsAre("1|wangfang|2|36|0", "2|wangfang|1|48|1"));
    call_up(bill);
    EXPECT_EQ(check_out_as_shown(bill, "system"), "36.00|48.00");
}

// After 交接班 the incoming cashier meets the outgoing one's bills whole.
TEST_F(SharedBill, TheIncomingCashierChecksOutTheBillsOfTheOutgoingOneWhole)
{
    auto* frame = dynamic_cast<w_main_window*>(open("w_main_window"));
    frame->fit_menu_to_operator();
    when_opened("w_change_shift", [this] {
        pick("ddlb_1", "wangfang");
        fill("sle_1", "1");
        press(Qt::Key_Return);
    });
    choose_menu("m_16");
    ASSERT_EQ(globals().gstruserid, "wangfang");
    choose_menu("m_14");
    call_up("241");
    const QString before = shown_totals();
    EXPECT_EQ(grid("dw_1").row_count(), stored_lines("241").size());
    EXPECT_EQ(check_out_as_shown("241", "wangfang"), before);
}

// Lines that another workstation stores, changes or deletes after the bill was called up are not checked out
// unseen: the console refuses, shows the bill as it now stands, and the next 结帐 checks that out.
TEST_F(SharedBill, LinesChangedElsewhereAreShownBeforeTheyAreCheckedOut)
{
    open("w_velmora_gl_01");
    const auto expect_refused_after = [this](const QString& bill, const QString& change) {
        SCOPED_TRACE(change.toStdString());
        const QString before = shown_totals();
        const int prints = print_count();
        sql(change);
        expect_box("提示", "是否要结帐？", yes);
        expect_box("提示：", "此单据的费用已被其他工作站改动,请核对后再结帐!");
        click("cb_3");
        EXPECT_THAT(rows("select count(*) from velmora_jz where in_iden = :bill", {{"bill", bill}}), ElementsAre("0"));
        EXPECT_EQ(print_count(), prints);
        EXPECT_NE(shown_totals(), before);
    };
    call_up("240");
    expect_refused_after("240", "insert into velmora_fyk (in_iden, max_iden, fy_iden, jf_number, jf_unit, op_code, je)"
                                " values (240, 9, '010101', 1, '01', 'liming', 18)");
    EXPECT_EQ(shown_totals(), "760.00|0.00");
    EXPECT_EQ(check_out_as_shown("240", "system"), "760.00|0.00");

    call_up("241");
    expect_refused_after("241", "update velmora_fyk set mian_flag = '1' where in_iden = 241 and max_iden = 1");
    expect_refused_after("241", "delete from velmora_fyk where in_iden = 241 and max_iden = 2");
    check_out_as_shown("241", "system");
}

/// A price of the dictionary raised or lowered under saved bills: the price, and bill 240's 应交金额 at it.
class PriceChange : public SharedBill, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

INSTANTIATE_TEST_SUITE_P(RaisedAndLowered, PriceChange,
                         testing::Values(std::pair{"50", "748.00"}, std::pair{"40", "718.00"}));

// The console shows the bill at the present price, and the checkout takes it only once it is saved so.
TEST_P(PriceChange, IsCheckedOutAtThePriceShownOnceSaved)
{
    const auto [price, due] = GetParam();
    sql("update velmora_fy_dictionary set price = :price where fy_name = '莫吉托'",
        {{"price", Decimal::parse(QString(price)).value()}});
    open("w_velmora_gl_01");
    call_up("240");
    EXPECT_EQ(shown_totals(), QString(due) + "|0.00");

    expect_box("提示", "是否要结帐？", yes);
    expect_box("提示：", "数据有改动，请先保存后再结帐!");
    click("cb_3");
    expect_box("提示", "是否要放弃所修改的数据？", no);
    click("cb_5");
    expect_box("提示", "数据有改动! 请保存");
    click("cb_6");
    save();
    EXPECT_THAT(rows("select sum(je) from velmora_fyk where in_iden = 240"), ElementsAre(plain(due)));
    call_up("240");
    EXPECT_EQ(check_out_as_shown("240", "system"), QString(due) + "|0.00");
}

// The room console: two cashiers charge room 501, a price is lowered, and the stay is checked out as shown.
TEST_F(SharedBill, TheRoomConsoleChecksOutEveryCashiersLinesAtThePriceShown)
{
    const auto charge = [this](const QString& code) {
        open("w_velmora_gl");
        fill("sle_1", "501");
        press(Qt::Key_Return);
        click("cbx_1");
        fill("sle_3", code + "\n");
        expect_box("提示", "保存成功");
        click("cb_1");
        find_window("w_velmora_gl")->close();
        settle();
    };
    charge("cspj");
    sign_in("wangfang");
    charge("mjt");
    sql("update velmora_fy_dictionary set price = 12 where fy_name = '纯生啤酒'");

    open("w_velmora_gl");
    fill("sle_1", "501");
    press(Qt::Key_Return);
    EXPECT_THAT(shown("dw_1", {"op_code", "sum_je"}), ElementsAre("system|12.00", "wangfang|48.00"));
    EXPECT_EQ(shown_totals(), "60.00|0.00");
    expect_box("提示：", "数据有改动，请先保存后再结帐!");
    click("cb_3");
    expect_box("提示", "保存成功");
    click("cb_1");
    fill("sle_1", "501");
    press(Qt::Key_Return);
    EXPECT_EQ(check_out_as_shown("80001", "wangfang"), "60.00|0.00");
}

} // namespace
