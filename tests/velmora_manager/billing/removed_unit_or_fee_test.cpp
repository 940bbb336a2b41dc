#include "programs/common/libraries.h"
#include "support/window_test.h"

using testing::AllOf;
using testing::ElementsAre;

namespace {

/// Open bills on the sample venue whose unit or fee item the cashier deletes, as both may: 计量单位设置 and 字典维护
/// allow it. A bill's lines stay its lines all the same, on the screen, in the checkout and on paper.
class RemovedUnitOrFee : public WindowTest {
protected:
    RemovedUnitOrFee()
    {
        register_libraries();
        load_sample_venue();
    }

    /// A bill of four lines of the sample's fees, 688.00 due and 30.00 waived, whose first line is 4 杯 of 现磨咖啡.
    void store_four_lines(int bill, const Value& room = {})
    {
        sql("insert into velmora_fyk (in_iden, max_iden, fy_iden, jf_number, jf_unit, op_code, op_date, mian_flag, je,"
            " house_code) values (:bill, 1, '0206', 4, '03', 'system', server_now(), '0', 128, :room),"
            " (:bill, 2, '0305', 4, '06', 'system', server_now(), '0', 272, :room),"
            " (:bill, 3, '0403', 1, '07', 'system', server_now(), '0', 288, :room),"
            " (:bill, 4, '010104', 2, '02', 'system', server_now(), '1', 30, :room)",
            {{"bill", bill}, {"room", room}});
    }

    /// A bill of one line, 2 杯 of 现磨咖啡, under the name that the line itself stores.
    void store_one_line(int bill, const Value& name = {})
    {
        sql("insert into velmora_fyk (in_iden, max_iden, fy_iden, name, jf_number, jf_unit, op_code, op_date,"
            " mian_flag, je) values (:bill, 1, '0206', :name, 2, '03', 'system', server_now(), '0', 64)",
            {{"bill", bill}, {"name", name}});
    }

    /// Deletes a unit in 计量单位设置 as a cashier does, and saves.
    void delete_unit(const QString& name)
    {
        open("w_jl_unit");
        click("dw_1", row_named(shown("dw_1", {"unit_name"}), name), "unit_name");
        click("dw_1", 0, "b_1");
        expect_box("提示", "保存成功");
        click("cb_3");
        click("cb_1");
    }

    /// Deletes a fee item in 字典维护 under the tree's node `group`, and saves.
    void delete_fee(const QString& group, const QString& name)
    {
        open("w_velmora_dictionary");
        click_item("tv_1", group);
        click("dw_1", row_named(shown("dw_1", {"fy_name"}), name), "fy_name");
        click("dw_1", 0, "b_1");
        expect_box("提示", "保存成功");
        click("cb_3");
        click("cb_2");
    }

    static int row_named(const QStringList& names, const QString& name)
    {
        const auto row = static_cast<int>(names.indexOf(name)) + 1;
        EXPECT_GT(row, 0) << qPrintable(name) << " is not listed";
        return row;
    }

    void call_up(int bill)
    {
        fill("sle_2", QString::number(bill));
        press(Qt::Key_Return);
    }

    void check_out_bill()
    {
        expect_box("提示", "是否要结帐？", yes);
        expect_box("提示", "结帐成功!");
        click("cb_3");
    }

    QStringList shown_lines() { return shown("dw_1", {"max_iden", "fy_iden", "jf_unit", "price", "sum_je"}); }
    QStringList shown_totals() { return shown("dw_1", {"yj_sum_je", "md_sum_je"}).mid(0, 1); }

    QStringList checkouts(int bill)
    {
        return rows("select j.je, j.md_je, (select count(*) from velmora_fyk_bak l where l.in_iden = j.in_iden"
                    " and l.dj_iden = j.dj_iden), (select count(*) from velmora_fyk where in_iden = j.in_iden)"
                    " from velmora_jz j where j.in_iden = :bill",
                    {{"bill", bill}});
    }
};

TEST_F(RemovedUnitOrFee, ALineWhoseUnitIsDeletedIsShownCheckedOutAndPrintedWithoutItsUnit)
{
    store_four_lines(901);
    store_one_line(902);
    delete_unit("杯");
    open("w_velmora_gl_01");
    call_up(901);
    EXPECT_THAT(shown_lines(), ElementsAre("1|现磨咖啡||32.00|128.00", "2|卤味拼盘|盘|68.00|272.00",
                                           "3|豪华包房|小时|288.00|288.00", "4|听装啤酒|听|15.00|30.00"));
    EXPECT_THAT(shown_totals(), ElementsAre("688.00|30.00"));
    screenshot("console_removed_unit");
    check_out_bill();
    EXPECT_THAT(checkouts(901), ElementsAre("688|30|4|0"));
    EXPECT_THAT(last_print(), AllOf(Includes("1 现磨咖啡 4 128.00"), Includes("2 卤味拼盘 盘 4 272.00"),
                                    Includes("4 听装啤酒 听 2 30.00"), Includes("688.00")));
    screenshot_print("bill_removed_unit");

    // A bill whose only line is of that unit.
    call_up(902);
    EXPECT_THAT(shown_lines(), ElementsAre("1|现磨咖啡||32.00|64.00"));
    check_out_bill();
    EXPECT_THAT(checkouts(902), ElementsAre("64|0|1|0"));
    EXPECT_THAT(last_print(), AllOf(Includes("1 现磨咖啡 2 64.00"), Includes("陆拾肆元整")));
}

TEST_F(RemovedUnitOrFee, ALineWhoseFeeItemIsDeletedKeepsItsAmountAndShowsTheNameThatItStores)
{
    store_four_lines(901);
    store_one_line(902, "手冲咖啡");
    delete_fee("饮料(02)", "现磨咖啡");
    open("w_velmora_gl_01");
    call_up(901);
    EXPECT_THAT(shown_lines(), ElementsAre("1||杯||128.00", "2|卤味拼盘|盘|68.00|272.00",
                                           "3|豪华包房|小时|288.00|288.00", "4|听装啤酒|听|15.00|30.00"));
    EXPECT_THAT(shown_totals(), ElementsAre("688.00|30.00"));
    screenshot("console_removed_fee");
    // Without a price its quantity cannot change, and a save leaves its amount as it was.
    EXPECT_FALSE(grid("dw_1").set_current_column("jf_number"));
    click("dw_1", 3, "mian_flag");
    expect_box("提示", "保存成功");
    click("cb_1");
    EXPECT_THAT(rows("select max_iden, jf_number, je, mian_flag from velmora_fyk where in_iden = 901 order by 1"),
                ElementsAre("1|4|128|0", "2|4|272|0", "3|1|288|1", "4|2|30|1"));

    call_up(901);
    EXPECT_THAT(shown_totals(), ElementsAre("400.00|318.00"));
    check_out_bill();
    EXPECT_THAT(checkouts(901), ElementsAre("400|318|4|0"));
    EXPECT_THAT(last_print(), AllOf(Includes("1 杯 4 128.00"), Includes("3 豪华包房 小时 1 288.00"), Includes("400.00"),
                                    Includes("肆佰元整")));

    call_up(902);
    EXPECT_THAT(shown_lines(), ElementsAre("1|手冲咖啡|杯||64.00"));
    check_out_bill();
    EXPECT_THAT(checkouts(902), ElementsAre("64|0|1|0"));
    EXPECT_THAT(last_print(), Includes("1 手冲咖啡 杯 2 64.00"));
    screenshot_print("bill_removed_fee");

    // 结帐补打 prints the same lines again.
    open("w_jz_dj_bd");
    fill("sle_2", "901");
    press(Qt::Key_Return);
    click("cb_3");
    EXPECT_THAT(last_print(), AllOf(Includes("1 杯 4.00 128"), Includes("400.00")));
}

TEST_F(RemovedUnitOrFee, TheRoomConsoleShowsAndChecksOutEveryLineOfAStay)
{
    store_four_lines(80001, "0501"); // the sample's guest in 501
    delete_unit("杯");
    delete_fee("包房服务(04)", "豪华包房");
    open("w_velmora_gl");
    fill("sle_1", "501");
    press(Qt::Key_Return);
    EXPECT_THAT(shown_lines(), ElementsAre("1|现磨咖啡||32.00|128.00", "2|卤味拼盘|盘|68.00|272.00", "3||小时||288.00",
                                           "4|听装啤酒|听|15.00|30.00"));
    EXPECT_THAT(shown_totals(), ElementsAre("688.00|30.00"));
    screenshot("room_removed_unit_and_fee");
    click("cb_3");
    EXPECT_THAT(rows("select je, md_je from velmora_jz where in_iden = 80001 and house_code = '0501'"),
                ElementsAre("688|30"));
    EXPECT_THAT(rows("select count(*) from velmora_fyk_bak where in_iden = 80001 and house_code = '0501'"),
                ElementsAre("4"));
    EXPECT_THAT(rows("select count(*) from velmora_fyk where in_iden = 80001"), ElementsAre("0"));
    EXPECT_THAT(last_print(),
                AllOf(Includes("1 现磨咖啡 4 128.00"), Includes("3 小时 1 288.00"), Includes("陆佰捌拾捌元整")));
}

} // namespace
