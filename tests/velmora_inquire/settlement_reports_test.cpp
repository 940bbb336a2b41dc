/*
 * Tests two settlement reports, one limited to a single operator and one for all operators,
 * against seven fixed settlements placed in and around a two-month range. The fixture writes the
 * rows; each test then opens a report, answers its date dialog and checks rows, totals or printed
 * text. The range reaches the report only through that dialog, so the answers have to be arranged
 * before the click that opens it. Further tests cover a long venue name at two frame widths, a
 * crowded graph, a dialog left without an answer, and input that is no date.
 */
#include "programs/common/libraries.h"
#include "support/cut_texts.h"
#include "support/painted_texts.h"
#include "support/window_test.h"

namespace {

class SettlementReports : public WindowTest {
protected:
    SettlementReports()
    {
        register_libraries();
        // The first and fifth rows lie just outside the range from 2003-12-01 to 2004-01-31, and
        // their 9000 would stand out in any sum. The fourth, half a second after 23:59:59 on the
        // last day, still has to count.
        settled("system", "2003-11-30 23:59:59.999", "9000", "0");
        settled("system", "2003-12-01 00:00:00", "1200.1234", "30");
        settled("system", "2004-01-05 02:10:00", "800.0001", "0.5");
        settled("system", "2004-01-31 23:59:59.500", "1500", "0");
        settled("system", "2004-02-01 00:00:00", "9000", "0");
        settled("liming", "2004-01-20 01:00:00", "640.5", "");
        settled("wangfang", "2003-12-24 03:00:00", "0", "88");
    }

    // An empty waived amount is stored as null, not as zero, so the reports also meet a missing
    // amount: liming's row must still show 0.00 and a full total.
    void settled(const QString& who, const QString& when, const QString& received, const QString& waived)
    {
        sql("insert into velmora_op_js (op_code, js_date, sum_je, md_op_js_sum_je) values (:who, :at, :paid, :waived)",
            {{"who", who},
             {"at", Value(when).time()},
             {"paid", Value(received).number()},
             {"waived", waived.isEmpty() ? Value() : Value(waived).number()}});
    }

    void in_dialog(std::function<void()> steps)
    {
        // The steps are registered first because the dialog opens during the click.
        when_opened("w_datetime", std::move(steps));
        click("cb_2");
    }

    void retrieve(const QString& begin = "2003-12-01", const QString& end = "2004-01-31")
    {
        // The steps hold begin and end by reference, so they must have run before this function
        // returns.
        in_dialog([&] {
            fill("em_date1", begin);
            fill("em_date2", end);
            click("cb_ok");
        });
    }

    void print(const QString& picture)
    {
        screenshot(picture);
        click("cb_3");
        screenshot_print(picture + "_print");
    }
};

TEST_F(SettlementReports, OwnReportSumsWholeDaysByMonth)
{
    open("w_op_code_tj_report");
    print("graph_empty");
    retrieve();
    // December holds 1200.1234 alone, and January adds 800.0001 and 1500 to 2300.0001. The rows of
    // liming and wangfang stay out of this report.
    EXPECT_EQ(grid("dw_1").row_count(), 2);
    EXPECT_EQ(grid("dw_1").text(1, "d_month") + " " + grid("dw_1").text(1, "yj_sum_je"), "2003-12 1200.1234");
    EXPECT_EQ(grid("dw_1").text(2, "d_month") + " " + grid("dw_1").text(2, "yj_sum_je"), "2004-01 2300.0001");
    print("graph_own");
    // Both prints count, so the report also prints before anything is retrieved.
    EXPECT_EQ(print_count(), 2);
    for (const char* text : {"操作员统计报表", "2003-12", "2300.00", "月份", "金额"})
        EXPECT_THAT(last_print(), Includes(text));
}

TEST_F(SettlementReports, AllOperatorsAsTableAndAsGraph)
{
    open("w_all_op_code_tj_report");
    retrieve();
    // Amounts are added in full and rounded only for display: system received 1200.1234 + 800.0001
    // + 1500 = 3500.1235, shown as 3500.12, and with 30.5 waived the sum 3530.6235 shows as
    // 3530.62.
    EXPECT_EQ(shown("dw_1", {"op_code", "yj_sum_je", "md_sum_je", "hj_sum_je"}),
              QStringList({"liming|640.50|0.00|640.50", "system|3500.12|30.50|3530.62", "wangfang|0.00|88.00|88.00"}));
    // The grand total keeps its four decimals: 3530.6235 + 640.5 + 88 = 4259.1235.
    EXPECT_EQ(grid("dw_1").text(0, "compute_3"), "4259.1235");
    print("report_table");
    for (const char* text : {"2003-12-01->2004-01-31", "4140.62 118.50 4259.12", "金海湾大酒店", "统计员:"})
        EXPECT_THAT(last_print(), Includes(text));

    click("rb_2");
    EXPECT_FALSE(grid("dw_1").isVisible());
    // The graph has a row for each operator and month with settlements: two for system, one each
    // for liming and wangfang.
    EXPECT_EQ(grid("dw_2").row_count(), 4);
    print("graph_all");
    EXPECT_THAT(last_print(), Includes("月份"));

    // A range that ends before it begins raises no message; it empties the table and the graph,
    // and the empty table still prints.
    retrieve("2004-01-31", "2003-12-01");
    EXPECT_EQ(grid("dw_1").row_count() + grid("dw_2").row_count(), 0);
    click("rb_1");
    print("report_table_empty");
}

/// The report inside a frame as wide as a screen of the width that the test takes.
class SettlementReportsOnAScreen : public SettlementReports, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(, SettlementReportsOnAScreen, testing::Values(1366, 1024));

// The venue's name of the longest that it takes stands whole below the table: where the screen lacks the room, whole
// under the pointer. On paper it is whole.
TEST_P(SettlementReportsOnAScreen, ShowsAndPrintsAVenueOfTheLongestNameWhole)
{
    const QString venue = store_longest_venue_name();
    Window& report = open_in_frame("w_all_op_code_tj_report", GetParam());
    retrieve();
    Grid& table = grid("dw_1");
    const QStringList cut = cut_texts(report.outer());
    // At 1366 nothing may be cut. At 1024 either outcome passes, but a cut name must then be
    // readable under the pointer.
    if (GetParam() >= 1366 || cut.isEmpty()) {
        EXPECT_THAT(cut, testing::IsEmpty());
        EXPECT_THAT(painted_run(table), Includes(venue));
    } else {
        EXPECT_THAT(cut, testing::Each(Includes("瓶瓶瓶")));
        EXPECT_EQ(whole_text_under_the_pointer(table, 0, "t_unit_name"), venue);
    }
    print(QString("report_table_longest_venue_%1").arg(GetParam()));
    // Wrapped over lines, all of its characters are printed, and none is left out for an ellipsis.
    EXPECT_EQ(last_print().count(u'瓶'), venue.size());
    EXPECT_THAT(last_print(), testing::AllOf(Includes("统计员:"), testing::Not(Includes("…"))));
}

TEST_F(SettlementReports, TheGraphNamesEachOfThirtyOperators)
{
    for (int who = 10; who < 40; ++who) {
        // The remainder is taken before 2000 is added, so amounts run from 2000 to 31999: operator
        // 10 in month 1 gives 79190 % 30000 + 2000 = 21190.
        for (int month = 1; month <= 12; ++month)
            settled(QString("cashier%1").arg(who), QString("2005-%1-15").arg(month),
                    QString::number(2000 + who * month * 7919 % 30000), "0");
    }
    open("w_all_op_code_tj_report");
    click("rb_2");
    for (const QString month : {"01", "12"}) {
        retrieve("2005-01-01", "2005-" + month + "-31");
        print("graph_thirty_" + month);
        // "cashier" has a single h, so thirty of them mean thirty printed names, even if a name is
        // broken over lines.
        const QString letters = last_print().remove(QRegularExpression("\\s"));
        EXPECT_EQ(letters.count('h'), 30);
    }
}

TEST_F(SettlementReports, CancellingTheDialogKeepsTheReport)
{
    open("w_all_op_code_tj_report");
    // Escape comes before any retrieval, the close button and the window's own closing after one,
    // so the rows and heading checked below are those of the single answered dialog.
    in_dialog([&] { press(Qt::Key_Escape); });
    retrieve();
    in_dialog([&] { click("cb_close"); });
    in_dialog([&] { find_window("w_datetime")->QWidget::close(); });
    EXPECT_EQ(globals().message.text, "*");
    EXPECT_EQ(grid("dw_1").row_count(), 3);
    EXPECT_EQ(grid("dw_1").object("t_datetime").text, "2003-12-01->2004-01-31");
}

TEST_F(SettlementReports, TheDialogOffersTodayAndRefusesWhatIsNoDate)
{
    open("w_op_code_tj_report");
    in_dialog([&] {
        screenshot("w_datetime");
        EXPECT_EQ(text_of("em_date2"), sqlca().now().value().time().date.toString(Qt::ISODate));
        // The digits land in em_date1 without a click, as it has the focus, and its mask adds the
        // dashes. A day that does not exist can be typed; it is refused only at cb_ok.
        type("20040230");
        EXPECT_EQ(text_of("em_date1"), "2004-02-30");
        fill("em_date2", "2004-13-01");
        press(Qt::Key_Return);
        // The fields are refused in order: correcting em_date1 brings up em_date2, still holding
        // month 13.
        for (const char* field : {"em_date1", "em_date2"}) {
            expect_box("", "请输入有效日期！");
            click("cb_ok");
            EXPECT_EQ(focused(), field);
            fill(field, "2004-02-01");
        }
        // The focus is still in em_date2, so Up moves it from 2004-02-01 to 2004-02-02. The answer
        // below ends at 23:59:59 of that day.
        press(Qt::Key_Up);
        click("cb_ok");
    });
    const std::map<int, Value> answer{
        {1, DateTime{QDate(2004, 2, 1)}}, {2, DateTime{QDate(2004, 2, 2), QTime(23, 59, 59)}}, {3, true}};
    EXPECT_EQ(globals().message.ia_parameter, answer);
}

} // namespace
