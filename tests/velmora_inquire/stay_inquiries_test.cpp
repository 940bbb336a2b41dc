/*
 * Tests two inquiry windows for stays, one over guests' stays with their payments and charges, the
 * other over stays whose billing was stopped. Each test fills the tables first, from the sample
 * venue or with rows of its own, because the windows read them while opening. Selecting a row in
 * dw_1 then drives the detail grids, and the tests follow that path by mouse and keyboard. The
 * rest checks which rooms are listed for irregular data, and that values of the greatest length
 * stay readable.
 */
#include "platform/ui/controls.h"
#include "programs/common/libraries.h"
#include "support/cut_texts.h"
#include "support/window_test.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

using testing::IsEmpty;

namespace {

class StayInquiries : public WindowTest {
protected:
    StayInquiries() { register_libraries(); }

    // Row 0 addresses the grid's total, since records count from 1. Normalizing drops trailing
    // zeros, so 3500.50 compares as "3500.5".
    QString total_of(const QString& page) { return grid(page).number(0, "sum_je").normalized().to_string(); }

    /// Stopped stays with rooms that are unknown, doubled or gone, and a room whose stay is missing.
    void add_odd_stays()
    {
        sql("insert into qovu_house (code, house_no) values ('a', '103'), ('b', '102'), ('c', '101'), ('d', '104')");
        sql("insert into qovu_in (iden, house_code, name, on_off_flag) values"
            " (9, 'x', 'out', 'off'), (10, null, '乙', 'off'), (11, 'a', '丙', null)");
        sql("insert into qovu_in_any_house (in_iden, house_code, out_flag) values (10, 'a', 'out'), (10, 'b', null),"
            " (10, 'b', null), (10, 'c', ''), (10, 'd', 'no'), (10, 'x', null), (77, 'a', null)");
    }
};

TEST_F(StayInquiries, ShowsEachSampleStayWithItsTotals)
{
    load_sample_venue();
    open("w_kr_rz_inquire");
    EXPECT_EQ(text_of("st_2"), "80001");
    EXPECT_EQ(shown("dw_2", {"house_code", "name", "kr_type", "zj_type", "server_je"}),
              QStringList{"501|陈建国|协议客户|身份证|61.20"});
    // The amounts stand in two columns, row_je for the first two charges and qovu_fyk_sum_je for
    // the third. The total checked below takes in both: 70.00 + 25.50 + 268.00 = 363.5.
    EXPECT_EQ(shown("dw_4", {"fy_dictionary_fy_name", "basic_unit_unit_name", "row_je", "qovu_fyk_sum_je"}),
              QStringList({"洗衣|次|70.00|", "矿泉水|瓶|25.50|", "|||268.00"}));
    EXPECT_EQ(total_of("dw_3"), "3500.5");
    EXPECT_EQ(total_of("dw_4"), "363.5");
    for (int page = 0; page < 3; ++page) {
        control<Tabs>("tab_1").setCurrentIndex(page);
        screenshot(QString("w_kr_rz_inquire_%1").arg(page));
    }

    click("dw_1", 4, "house_no");
    EXPECT_EQ(text_of("st_2"), "80002");
    EXPECT_EQ(total_of("dw_4"), "400"); // nothing from the restaurant
    // Moving by keyboard must refresh the details just as a click does; row 4 was clicked, so Down
    // selects row 5.
    press(Qt::Key_Down);
    EXPECT_EQ(total_of("dw_4"), "1880"); // nothing else
    EXPECT_EQ(grid("dw_1").next_selected_row(), 5);
    // Escape leaves this window open, unlike the inquiry into stopped billing.
    press(Qt::Key_Escape);
    EXPECT_TRUE(is_open("w_kr_rz_inquire"));
}

TEST_F(StayInquiries, ListsEveryRoomOnceAndMarksOnlyFurtherRoomsThatLeft)
{
    add_odd_stays();
    open("w_kr_rz_inquire");
    // Room b appears once although it is stored twice, and only the flag "out" earns the mark, not
    // "no". The unknown further room of stay 10 falls together with its missing main room into the
    // one row "10||", and room row 77 shows without a stay.
    EXPECT_EQ(shown("dw_1", {"iden", "house_no", "mark"}),
              QStringList({"|103|", "9||", "10||", "10|101|", "10|102|", "10|103|已退", "10|104|", "11|103|"}));
    // The first row belongs to no stay, so the window opens with no number and no details.
    EXPECT_EQ(text_of("st_2"), "");
    EXPECT_EQ(grid("dw_2").row_count(), 0);
}

TEST_F(StayInquiries, StoppedBillingShowsTheSampleStayAndClosesOnEscape)
{
    load_sample_venue();
    open("w_stop_jf_inquire");
    EXPECT_EQ(shown("dw_1", {"iden", "house_no"}), QStringList({"80003|502", "80003|503"}));
    EXPECT_EQ(shown("dw_2", {"name"}), QStringList{"赵海"});
    screenshot("w_stop_jf_inquire");
    press(Qt::Key_Escape);
    EXPECT_FALSE(is_open("w_stop_jf_inquire"));
}

// A stay that another module of the suite wrote with all the characters that its name, work unit and remark take, and
// amounts of all their digits.
TEST_F(StayInquiries, BothShowTheLongestStayWholeWithoutScrolling)
{
    // The stay is stored as 'off' so that the inquiry into stopped billing lists it too.
    sql("insert into qovu_house (code, house_no) values ('a', '101')");
    sql("insert into qovu_in (iden, house_code, name, work_unit, remark, house_je, server_je, addtion_je, on_off_flag)"
        " values (1, 'a', :name, :unit, :remark, :je, :je, :je, 'off')",
        {{"name", QString(20, u'瓶')},
         {"unit", QString(10, u'瓶')},
         {"remark", QString(100, u'瓶')},
         {"je", Decimal::parse(u"-99999999999.9999").value()}});
    for (const QString inquiry : {"w_kr_rz_inquire", "w_stop_jf_inquire"}) {
        SCOPED_TRACE(inquiry.toStdString());
        Window& window = *open(inquiry);
        click("dw_1", 1, "house_no");
        // Rounding to two decimals carries -99999999999.9999 to -100000000000.00, one digit more
        // than stored, which is the widest text the field has to hold.
        EXPECT_EQ(shown("dw_2", {"house_je"}), QStringList{"-100000000000.00"});
        EXPECT_THAT(cut_texts(window.outer()), IsEmpty());
        // A maximum of 0 means that the bar has nowhere to scroll, so the whole stay is in view.
        for (const QScrollBar* bar : grid("dw_2").findChildren<QScrollBar*>())
            EXPECT_EQ(bar->maximum(), 0) << (bar->orientation() == Qt::Vertical ? "down" : "across");
        screenshot(inquiry + "_longest");
        // The first window is discarded before the next opens, so that names such as dw_1 cannot
        // find its controls.
        window.discard();
        settle();
    }
}

// A charge of the longest fee name, unit and remark that their tables take, with amounts of all their digits, on the
// page behind its tab: nothing is cut, and the name is whole at the start of the list, which scrolls across for the
// rest where the screen lacks the room.
TEST_F(StayInquiries, ShowsTheLongestChargeWholeBehindItsTab)
{
    const Value widest = Decimal::parse(u"-99999999999.9999").value();
    sql("insert into qovu_house (code, house_no) values ('a', '101')");
    sql("insert into qovu_in (iden, house_code, name) values (1, 'a', '甲')");
    sql("insert into fy_dictionary (item_iden, fy_name, price) values ('1', :name, :je)",
        {{"name", QString(40, u'瓶')}, {"je", widest}});
    sql("insert into basic_unit (unit_code, unit_name) values ('u', :name)", {{"name", QString(20, u'瓶')}});
    sql("insert into qovu_fyk (in_iden, max_iden, fy_iden, jf_unit, jf_number, remark, sum_je)"
        " values (1, 1, '1', 'u', 2, :remark, :je)",
        {{"remark", QString(50, u'瓶')}, {"je", widest}});
    Window& window = *open("w_kr_rz_inquire");
    click("dw_1", 1, "house_no");
    QTabBar& tabs = *control<Tabs>("tab_1").tabBar();
    // A real click on the third tab brings up the page as a user would.
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(2).center());
    settle();

    Grid& charges = grid("dw_4");
    // Grids on a hidden page can be read as well, so the values below would not prove that the
    // page is in front.
    ASSERT_TRUE(charges.isVisible());
    // Price times the number 2 gives -199999999999.9998, which rounds to -200000000000.00; the
    // other two amounts round to -100000000000.00.
    EXPECT_EQ(shown("dw_4", {"fy_dictionary_price", "row_je", "qovu_fyk_sum_je"}),
              QStringList{"-100000000000.00|-200000000000.00|-100000000000.00"});
    EXPECT_THAT(cut_texts(window.outer()), IsEmpty());
    const auto* view = charges.findChild<QAbstractScrollArea*>();
    ASSERT_NE(view, nullptr);
    // The bar standing at 0 after reveal shows that the name was in view without scrolling.
    EXPECT_TRUE(view->viewport()->rect().contains(charges.reveal(1, "fy_dictionary_fy_name")));
    EXPECT_EQ(view->horizontalScrollBar()->value(), 0);
    screenshot("w_kr_rz_inquire_longest_charge");
}

TEST_F(StayInquiries, StoppedBillingListsOnlyKnownFurtherRoomsWithoutAFlag)
{
    add_odd_stays();
    open("w_stop_jf_inquire");
    // Stay 9 stays listed though its room is unknown, but stay 10 gets no row for its missing main
    // room or its unknown further one. Flags "out" and "no" both leave a room out, and stay 11 is
    // missing because it was not stopped.
    EXPECT_EQ(shown("dw_1", {"iden", "house_no"}), QStringList({"9|", "10|101", "10|102"}));
}

} // namespace
