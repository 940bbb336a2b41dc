#include "platform/ui/unmanaged_display.h"
#include "programs/common/libraries.h"
#include "support/cut_texts.h"
#include "support/desktop.h"
#include "support/painted_texts.h"
#include "support/window_test.h"

#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::IsEmpty;

namespace {

bool scrolls_across(const Grid& grid)
{
    const auto* area = grid.findChild<QAbstractScrollArea*>();
    return area && area->horizontalScrollBar()->maximum() > 0;
}

QStringList painted_in(Grid& grid)
{
    QStringList texts;
    for (const PaintedText& painted : painted_texts(grid))
        texts << painted.text;
    return texts;
}

/// A console inside the frame on the sample venue, as a cashier opens it, with fees at the widest prices that the
/// dictionary takes and at two prices of many digits.
class ConsoleOnTheScreen : public WindowTest {
protected:
    ConsoleOnTheScreen()
    {
        register_libraries();
        load_sample_venue();
        const std::vector<std::pair<QString, QString>> prices{
            {"010101", "1249999999.99"}, {"010102", "22499999999.82"}, {"010103", "-99999999999.9999"}};
        for (const auto& [code, price] : prices)
            sql("update velmora_fy_dictionary set price = :price where item_iden = :code",
                {{"code", code}, {"price", *Decimal::parse(price)}});
        open("w_main_window");
        fill_the_screen_with_the_frame();
    }

    /// Waits until the frame is as wide as the screen, as the window manager, or the program on a kiosk, makes it
    /// soon after it is shown.
    void fill_the_screen_with_the_frame()
    {
        QWidget& frame = *find_window("w_main_window");
        frame.showMaximized();
        fill_screen_if_unmanaged(frame);
        // At least: the window manager may still count the border of the frame as it was before it was maximised.
        const auto fills = [&] { return frame.frameGeometry().width() >= frame.screen()->availableGeometry().width(); };
        EXPECT_TRUE(QTest::qWaitFor(fills, 30'000)) << "the frame is " << frame.frameGeometry().width() << " wide";
        settle();
    }

    static bool is_wide() { return test_screen_size().width() >= 1366; }

    /// The console lies inside the frame, and its lines show every column, their totals and D 删除 whole, without
    /// being scrolled across. Where the screen is narrow, the lines' names give way before the fees beside them shrink
    /// to a sliver.
    void expect_whole_lines()
    {
        Window& console = *window_of(&grid("dw_1"));
        if (!is_wide()) {
            EXPECT_GE(control("fees").width() * 3, grid("dw_1").width()) << control("fees").width() << " px of fees";
        }
        EXPECT_TRUE(console.outer().parentWidget()->rect().contains(console.outer().geometry()));
        EXPECT_FALSE(scrolls_across(grid("dw_1")));
        EXPECT_THAT(texts_out_of_view(grid("dw_1")), IsEmpty());
        EXPECT_THAT(painted_in(grid("dw_1")), AllOf(Contains("记录时间"), Contains("删除")));
    }
};

class EachConsoleOnTheScreen : public ConsoleOnTheScreen, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(, EachConsoleOnTheScreen, testing::Values("w_velmora_gl_01", "w_velmora_gl"));

// The list takes the room that the lines leave it, and scrolls across for the rest; it cuts no value short.
TEST_P(EachConsoleOnTheScreen, ShowsEveryColumnAndPriceOfItsFeeListWhole)
{
    open(GetParam());
    const int width_beside_the_tree = control("fees").width();
    click("cbx_1");
    Grid& list = grid("dw_4");
    list.reveal(1, "price");
    EXPECT_THAT(painted_in(list),
                AllOf(Contains("1249999999.99"), Contains("22499999999.82"), Contains("-100000000000.00")));
    EXPECT_THAT(cut_short_cells(list), IsEmpty());
    if (is_wide()) { // beside the lines, the list has the room for all its columns
        EXPECT_THAT(painted_in(list), AllOf(Contains("名称"), Contains("价格"), Contains("拼音码")));
        EXPECT_FALSE(scrolls_across(list));
        EXPECT_THAT(texts_out_of_view(list), IsEmpty());
    }
    expect_whole_lines();
    screenshot(QString("%1_fee_list").arg(GetParam()));
    EXPECT_EQ(control("fees").width(), width_beside_the_tree); // the list takes the tree's place
}

constexpr auto longest_name = "芝华士十八年苏格兰威士忌礼盒装七百毫升瓶"; // the 20 characters that a fee name takes

// A fee of the longest name and 拼音码 that the dictionary takes shows whole in the lines, the tree and the list on a
// screen 1366 pixels wide. On a narrower one the lines give up room for its name before any other column leaves
// sight, and the cut name shows whole where the pointer rests on it.
TEST_F(ConsoleOnTheScreen, ShowsAFeeOfTheLongestNameAndCodeWholeInItsLinesTreeAndList)
{
    sql("update velmora_fy_dictionary set fy_name = :name, pym = 'kuangquans' where item_iden = '010301'",
        {{"name", longest_name}});
    Window& console = *open("w_velmora_gl_01");
    click("cb_6");
    double_click_item("tv_3", longest_name);
    Grid& lines = grid("dw_1");
    ASSERT_EQ(lines.row_count(), 1);
    expect_whole_lines();
    if (is_wide()) {
        EXPECT_THAT(painted_in(lines), Contains(longest_name));
        EXPECT_THAT(cut_texts(console.outer()), IsEmpty());
        // Beside the widened lines, the tree still shows the name whole at its pane's edge.
        EXPECT_EQ(control<Tree>("tv_3").horizontalScrollBar()->maximum(), 0);
        screenshot("w_velmora_gl_01_longest_name");
    } else { // the name whole, where the other columns leave it the room, or else whole under the pointer
        const QString under_the_pointer = whole_text_under_the_pointer(lines, 1, "fy_iden");
        EXPECT_THAT(under_the_pointer, AnyOf(QString(longest_name), QString()));
        if (under_the_pointer.isEmpty()) {
            EXPECT_THAT(painted_in(lines), Contains(longest_name));
        }
        EXPECT_EQ(whole_text_under_the_pointer(lines, 1, "price"), ""); // a value shown whole has none
    }
    click("cbx_1");
    fill("sle_3", "kuangquans");
    Grid& list = grid("dw_4");
    ASSERT_EQ(list.row_count(), 1);
    EXPECT_THAT(painted_in(list), Contains(longest_name));
    EXPECT_THAT(cut_short_cells(list), IsEmpty());
    list.reveal(1, "pym");
    EXPECT_THAT(painted_in(list), Contains("kuangquans"));
    if (is_wide()) {
        EXPECT_THAT(cut_texts(console.outer()), IsEmpty());
        screenshot("w_velmora_gl_01_longest_name_list");
    }
}

// A unit of the longest name that the units take shows whole in the bill's lines and in the fee list at 1366 pixels:
// its column widens to the longest unit that it shows. Most units are one character, and their columns stay narrow.
TEST_F(ConsoleOnTheScreen, ShowsAUnitOfTheLongestNameWholeInItsLinesAndList)
{
    constexpr auto longest_unit = "七百毫升玻璃瓶装礼盒一盒十二支原装进口酒";
    Window& console = *open("w_velmora_gl_01");
    const int narrow = grid("dw_1").reveal(0, "jf_unit").width();
    console.discard();
    sql("insert into basic_unit (unit_code, unit_name, here_code) values ('10', :unit, '07')",
        {{"unit", longest_unit}});
    sql("update velmora_fy_dictionary set fy_unit = '10' where item_iden = '010302'");
    open("w_velmora_gl_01");
    click("cb_6");
    double_click_item("tv_3", "白兰地");
    Grid& lines = grid("dw_1");
    ASSERT_EQ(lines.row_count(), 1);
    expect_whole_lines();
    EXPECT_GT(lines.reveal(1, "jf_unit").width(), 5 * narrow);
    if (is_wide()) {
        EXPECT_THAT(painted_in(lines), Contains(longest_unit));
        EXPECT_THAT(cut_short_cells(lines), IsEmpty());
        screenshot("w_velmora_gl_01_longest_unit");
    } else {
        EXPECT_EQ(whole_text_under_the_pointer(lines, 1, "jf_unit"), longest_unit);
    }
    click("cbx_1");
    fill("sle_3", "bld");
    Grid& list = grid("dw_4");
    ASSERT_EQ(list.row_count(), 1);
    list.reveal(1, "unit_name");
    EXPECT_THAT(painted_in(list), Contains(longest_unit));
    EXPECT_THAT(cut_short_cells(list), IsEmpty());
}

/// The room console, with the widest amount in the stay of 501.
class RoomConsoleOnTheScreen : public ConsoleOnTheScreen {
protected:
    RoomConsoleOnTheScreen() { sql("update qovu_in set house_je = -99999999999.9999 where iden = 80001"); }

    void expect_whole_stay(const QString& room, const QStringList& texts)
    {
        SCOPED_TRACE(room.toStdString());
        fill("sle_1", room);
        press(Qt::Key_Return);
        Grid& stay = grid("dw_5");
        for (const QString& text : texts)
            EXPECT_THAT(painted_in(stay), Contains(text));
        EXPECT_THAT(cut_short_cells(stay), IsEmpty());
        EXPECT_THAT(texts_out_of_view(stay), IsEmpty());
        screenshot("w_velmora_gl_" + room);
    }

    void expect_whole_stays()
    {
        expect_whole_stay("501", {"入住类型", "服务费", "身份证号", "000000197001010011", "加床费", "入住日期",
                                  "退房日期", "-100000000000.00"});
        expect_whole_stay("302", {"团会名称", "团体类别", "入住时间", "退房时间", "来源地", "加床费"});
        const QRegularExpression time_of_arrival(R"(^\d{4}\.\d\d\.\d\d \d\d:\d\d$)");
        EXPECT_FALSE(painted_in(grid("dw_5")).filter(time_of_arrival).isEmpty());
        expect_whole_lines();
    }
};

TEST_F(RoomConsoleOnTheScreen, ShowsEveryLabelAndValueOfAStayWhole)
{
    open("w_velmora_gl");
    expect_whole_stays();
}

// As it opens by its name before the window manager has made the frame as large as the screen.
TEST_F(RoomConsoleOnTheScreen, ShowsEveryLabelAndValueOfAStayWholeOnceMaximisedAfterOpeningInANarrowFrame)
{
    QWidget& frame = *find_window("w_main_window");
    frame.showNormal();
    frame.setGeometry({frame.geometry().topLeft(), QSize(792, 600)});
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame.width() == 792; }, 30'000));
    Window& console = *open("w_velmora_gl");
    fill_the_screen_with_the_frame();
    console.outer().showMaximized();
    settle();
    expect_whole_stays();
}

/// The tests above, run again by this test program on a real X server at both sizes of screen, with a window manager
/// and without one, as a kiosk runs.
class ConsolesOnARealDesk : public testing::TestWithParam<std::tuple<QSize, Desktop::WindowManager>> {};

INSTANTIATE_TEST_SUITE_P(, ConsolesOnARealDesk,
                         testing::Combine(testing::Values(QSize(1366, 768), QSize(1024, 768)),
                                          testing::Values(Desktop::WindowManager::openbox,
                                                          Desktop::WindowManager::none)),
                         [](const auto& desk) {
                             const QSize screen = std::get<QSize>(desk.param);
                             const bool is_kiosk =
                                 std::get<Desktop::WindowManager>(desk.param) == Desktop::WindowManager::none;
                             return QString("%1x%2%3")
                                 .arg(screen.width())
                                 .arg(screen.height())
                                 .arg(is_kiosk ? "Kiosk" : "Managed")
                                 .toStdString();
                         });

TEST_P(ConsolesOnARealDesk, ShowTheirFeeListsAndStaysWhole)
{
    const Desktop desktop(std::get<Desktop::WindowManager>(GetParam()), std::get<QSize>(GetParam()));
    EXPECT_EQ(desktop.failures_of_tests("*ConsoleOnTheScreen.*"), "");
}

} // namespace
