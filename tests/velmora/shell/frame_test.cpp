/*
 * Drives the main window with simulated keys and clicks and checks its toolbar, menu bar, sheets
 * and exit. The fixture registers the windows, opens the frame and fits the menu to the operator
 * before a test body runs; a test that changes the operator has to fit the menu again. Expected
 * boxes are announced before the step that raises them. The menu bar is judged by a text that
 * menu_bar_state puts together from highlight, drop-down and focus.
 */
#include "basic/windows/w_center.h"
#include "programs/common/libraries.h"
#include "support/hands.h"
#include "support/pixels.h"
#include "support/window_test.h"
#include "velmora/menus/main_menus.h"
#include "velmora/shell/w_main_window.h"

#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QWindow>

namespace {

using testing::ElementsAre;

class Frame : public WindowTest {
protected:
    Frame()
    {
        register_libraries();
        // Blank sheets stand in for the working windows, which have tests of their own.
        register_window<w_center>("w_velmora_gl_01");
        register_window<w_center>("w_sql");
        frame = dynamic_cast<w_main_window*>(open("w_main_window"));
        frame->fit_menu_to_operator();
    }

    void expect_exit_question(int answer) { expect_box("提示", "是否要退出夜总会管理系统?", answer); }

    /// The toolbar's buttons, a greyed one in brackets.
    QStringList buttons() const
    {
        QStringList texts;
        for (const QAction* action : frame->findChild<QToolBar*>()->actions()) {
            // Separators are actions of the toolbar too and would add entries that are no buttons.
            if (!action->isSeparator())
                texts << (action->isEnabled() ? action->text() : "(" + action->text() + ")");
        }
        return texts;
    }

    QMenuBar& menu_bar() const { return *frame->findChild<QMenuBar*>(); }

    void click_menu_bar(const QString& group)
    {
        // The click lands on the title that the bar shows for the group, so the bar's own mouse
        // handling is tested and not just the action.
        click_at(menu_bar(), menu_bar().actionGeometry(&frame->menu()->find(group)->menu_action()).center());
    }

    /// The group that the menu bar highlights, with "▾" while its drop-down is shown, and a note where the highlight
    /// is not drawn or the keys go elsewhere; empty when the bar is left.
    QString menu_bar_state() const
    {
        QAction* group = menu_bar().activeAction();
        if (!group)
            return {};
        const QWidget* drop_down = QApplication::activePopupWidget();
        // A popup counts as shown only once its native window is exposed, not as soon as it
        // exists.
        const bool is_dropped = drop_down && drop_down->windowHandle() && drop_down->windowHandle()->isExposed();
        const QImage title = menu_bar().grab(menu_bar().actionGeometry(group)).toImage();
        QString state = group->text();
        if (is_dropped)
            state += " ▾";
        // The title's ground covers more of it than the letters do, so the most common colour is
        // the ground's, which has to be the highlight.
        if (most_common_color(title) != menu_bar().palette().color(QPalette::Highlight))
            state += " (not drawn)";
        // An open drop-down takes the keys itself, so the bar's focus matters only without one:
        // 帮助, highlighted and closed while a sheet has the focus, gives "帮助 (keys elsewhere)".
        if (!is_dropped && !menu_bar().hasFocus())
            state += " (keys elsewhere)";
        return state;
    }

    w_main_window* frame = nullptr;
};

TEST_F(Frame, OpensMaximizedAndKeepsItsBackgroundOverTheClientArea)
{
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_THAT(buttons(), ElementsAre("注销", "计费结帐", "在线帮助", "退出"));
    EXPECT_EQ(grid("dw_1").size(), frame->client_area().size());

    // A second size shows that the background follows a resize and does not just fit the size at
    // opening.
    frame->showNormal();
    frame->resize(1366, 740);
    settle();
    EXPECT_EQ(grid("dw_1").object("p_1").area.size(), frame->client_area().size());
    EXPECT_EQ(top_sheet()->class_name(), "w_back");
    screenshot("frame");
}

TEST_F(Frame, OpensEachSheetOnceAndListsIt)
{
    press(Qt::Key_F9);
    press(Qt::Key_F4);
    EXPECT_EQ(top_sheet()->class_name(), "w_velmora_gl_01");
    // The item asks for the sheet that F4 has already opened, so the count stays at 2.
    choose_menu("m_14");
    EXPECT_EQ(frame->sheets().size(), 2);

    const QPoint beside_sheet = frame->rect().bottomRight() - QPoint(9, 9);
    QTest::mouseClick(frame->windowHandle(), Qt::LeftButton, {}, beside_sheet);
    press(Qt::Key_Tab, Qt::ControlModifier);
    // Looks up the widget that really lies at this point, so the check does not rest on what
    // top_sheet() answers.
    EXPECT_EQ(window_of(frame->childAt(200, 200)), find_window("w_velmora_gl_01"));

    QMenu* list = frame->menu()->find("m_窗口列表")->menu_action().menu();
    list->popup({});
    // Asserted, because back() below needs a list that is not empty.
    ASSERT_EQ(list->actions().size(), 3);
    EXPECT_THAT(list->actions().back()->text(), Includes(top_sheet()->windowTitle()));
    list->hide();
}

TEST_F(Frame, KeysWalkTheMenuBarAlsoPastAGroupThatOffersNothing)
{
    load_sample_venue();
    globals().gstruserid = "liming"; // 基础设置 offers him nothing
    frame->fit_menu_to_operator();
    press(Qt::Key_F4);
    QWidget* const sheet_keys = QApplication::focusWidget();
    // Without a focused widget the later comparisons would hold for null on both sides and prove
    // nothing.
    ASSERT_TRUE(sheet_keys);

    // Each pair is a key and the state expected after it. 基础设置 has nothing to drop, so it is
    // highlighted without "▾" and Down changes nothing, yet the next Right drops 系统维护 down: the
    // walk keeps its open drop-downs across the empty group. Right from 帮助, the last group, wraps
    // round to 系统管理, the first.
    const std::vector<std::pair<Qt::Key, QString>> steps{
        {Qt::Key_Right, "基础设置"},     {Qt::Key_Down, "基础设置"},     {Qt::Key_Right, "系统维护 ▾"},
        {Qt::Key_Right, "窗口列表 ▾"},   {Qt::Key_Right, "帮助 ▾"},      {Qt::Key_Right, "系统管理 ▾"},
        {Qt::Key_Right, "夜总会管理 ▾"}, {Qt::Key_Right, "查询统计 ▾"},  {Qt::Key_Right, "基础设置"},
        {Qt::Key_Left, "查询统计 ▾"},    {Qt::Key_Left, "夜总会管理 ▾"}, {Qt::Key_Right, "查询统计 ▾"},
        {Qt::Key_Right, "基础设置"},     {Qt::Key_Escape, ""},
    };
    click_menu_bar("m_15");
    EXPECT_EQ(menu_bar_state(), "查询统计 ▾");
    for (std::size_t step = 0; step < steps.size(); ++step) {
        press(steps[step].first);
        EXPECT_EQ(menu_bar_state(), steps[step].second) << "after step " << step + 1;
        if (step == 0)
            screenshot("frame_menu_bar_keys");
    }
    EXPECT_EQ(QApplication::focusWidget(), sheet_keys);

    // The bar is left whole: the next click drops a group down, and a drop-down closes to its highlighted group.
    click_menu_bar("m_系统管理");
    EXPECT_EQ(menu_bar_state(), "系统管理 ▾");
    press(Qt::Key_Escape);
    EXPECT_EQ(menu_bar_state(), "系统管理");
    press(Qt::Key_Escape);
    EXPECT_EQ(menu_bar_state(), "");

    // Alt alone and F10 bring the keys into the bar, and out again; so does a click on the empty group, twice.
    for (const Qt::Key way_in : {Qt::Key_Alt, Qt::Key_F10}) {
        press(way_in);
        EXPECT_EQ(menu_bar_state(), "系统管理") << way_in;
        // The keys enter at the first group, so Left wraps round to the last.
        press(Qt::Key_Left);
        EXPECT_EQ(menu_bar_state(), "帮助") << way_in;
        press(Qt::Key_Down);
        EXPECT_EQ(menu_bar_state(), "帮助 ▾") << way_in;
        // Escape closes just the drop-down; the bar is still active when the key is pressed again,
        // and that press has to leave it.
        press(Qt::Key_Escape);
        press(way_in);
        EXPECT_EQ(menu_bar_state(), "") << way_in;
        EXPECT_EQ(QApplication::focusWidget(), sheet_keys) << way_in;
    }
    click_menu_bar("m_2");
    EXPECT_EQ(menu_bar_state(), "基础设置");
    // No drop-down was open before this step, so the neighbour is only highlighted, unlike in the
    // walk above.
    press(Qt::Key_Right);
    EXPECT_EQ(menu_bar_state(), "系统维护");
    // Goes back to the empty group, so that the second click meets it highlighted and leaves the
    // bar.
    press(Qt::Key_Left);
    click_menu_bar("m_2");
    EXPECT_EQ(menu_bar_state(), "");
    EXPECT_EQ(QApplication::focusWidget(), sheet_keys);
}

TEST_F(Frame, WithoutGrantsButtonsAreGreyAndShortcutsDead)
{
    globals().gstruserid = "nobody";
    frame->fit_menu_to_operator();
    press(Qt::Key_F4);

    EXPECT_THAT(buttons(), ElementsAre("(注销)", "(计费结帐)", "(在线帮助)", "(退出)"));
    // The background still on top shows that F4 opened nothing.
    EXPECT_EQ(top_sheet()->class_name(), "w_back");
}

TEST_F(Frame, ExitAsksAndThenLogsTheRun)
{
    globals().d_start = *DateTime::parse(u"2004-01-02 19:00");
    globals().gstrcomputer = "a-very-long-host-name.example";
    choose_menu("m_14");

    // The refused exit comes first: it must leave the sheet open and the log empty, so that the
    // row found later can only come from the second one.
    expect_exit_question(no);
    choose_menu("m_退出");
    EXPECT_TRUE(is_open("w_velmora_gl_01"));
    EXPECT_THAT(rows("select * from work_log"), testing::IsEmpty());

    const Value start = globals().d_start;
    expect_exit_question(yes);
    choose_menu("m_退出");
    EXPECT_THAT(open_windows(), testing::IsEmpty());
    // The computer name is logged with its first 15 characters: "a-very-long-host-name.example"
    // becomes "a-very-long-hos".
    EXPECT_THAT(rows("select name, app_name, computer_name from work_log where start_time = :start"
                     " and end_time > start_time",
                     {{"start", start}}),
                ElementsAre("system|夜总会|a-very-long-hos"));
}

TEST_F(Frame, ClosesEvenWhenTheLogCannotBeWritten)
{
    // The failure strikes the commit of the log row, so the row must be gone afterwards while the
    // frame closes all the same.
    fail_statement("COMMIT");
    expect_exit_question(yes);
    expect_box("提示", "日志记录失败!…");
    choose_menu("m_退出");

    EXPECT_FALSE(is_open("w_main_window"));
    EXPECT_THAT(rows("select * from work_log"), testing::IsEmpty());
}

TEST_F(Frame, TheOtherMenuOffersTheToolsAndLeavesStepByStep)
{
    frame->set_menu(m_velmora_main_menu_bak());
    press(Qt::Key_F4);
    press(Qt::Key_F9);
    // The sheets leave in the reverse order of their opening, the background last, and none of
    // these three steps raises the exit question.
    for (const char* top : {"w_sql", "w_velmora_gl", "w_back"}) {
        EXPECT_EQ(top_sheet()->class_name(), top);
        choose_menu("m_退出");
    }
    // The question comes only once no sheet is left; "no" keeps the frame open, so it can be asked
    // again.
    for (const int answer : {no, yes}) {
        expect_exit_question(answer);
        choose_menu("m_退出");
    }
    EXPECT_FALSE(is_open("w_main_window"));
}

} // namespace
