#include "basic/windows/w_center.h"
#include "programs/common/libraries.h"
#include "support/window_test.h"
#include "velmora/menus/main_menus.h"
#include "velmora/shell/w_main_window.h"

#include <QMdiArea>
#include <QMenu>
#include <QTest>
#include <QToolBar>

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
            if (!action->isSeparator())
                texts << (action->isEnabled() ? action->text() : "(" + action->text() + ")");
        }
        return texts;
    }

    w_main_window* frame = nullptr;
};

TEST_F(Frame, OpensMaximizedAndKeepsItsBackgroundOverTheClientArea)
{
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_THAT(buttons(), ElementsAre("注销", "计费结帐", "在线帮助", "退出"));
    EXPECT_EQ(grid("dw_1").size(), frame->client_area().size());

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
    choose_menu("m_14");
    EXPECT_EQ(frame->sheets().size(), 2);

    const QPoint beside_sheet = frame->rect().bottomRight() - QPoint(9, 9);
    QTest::mouseClick(frame->windowHandle(), Qt::LeftButton, {}, beside_sheet);
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(window_of(frame->childAt(200, 200)), find_window("w_velmora_gl_01"));

    QMenu* list = frame->menu()->find("m_窗口列表")->menu_action().menu();
    list->popup({});
    ASSERT_EQ(list->actions().size(), 3);
    EXPECT_THAT(list->actions().back()->text(), Includes(top_sheet()->windowTitle()));
    list->hide();
}

TEST_F(Frame, WithoutGrantsButtonsAreGreyAndShortcutsDead)
{
    globals().gstruserid = "nobody";
    frame->fit_menu_to_operator();
    press(Qt::Key_F4);

    EXPECT_THAT(buttons(), ElementsAre("(注销)", "(计费结帐)", "(在线帮助)", "(退出)"));
    EXPECT_EQ(top_sheet()->class_name(), "w_back");
}

TEST_F(Frame, ExitAsksAndThenLogsTheRun)
{
    globals().d_start = *DateTime::parse(u"2004-01-02 19:00");
    globals().gstrcomputer = "a-very-long-host-name.example";
    choose_menu("m_14");

    expect_exit_question(no);
    choose_menu("m_退出");
    EXPECT_TRUE(is_open("w_velmora_gl_01"));
    EXPECT_THAT(rows("select * from work_log"), testing::IsEmpty());

    const Value start = globals().d_start;
    expect_exit_question(yes);
    choose_menu("m_退出");
    EXPECT_THAT(open_windows(), testing::IsEmpty());
    EXPECT_THAT(rows("select name, app_name, computer_name from work_log where start_time = :start"
                     " and end_time > start_time",
                     {{"start", start}}),
                ElementsAre("system|夜总会|a-very-long-hos"));
}

TEST_F(Frame, ClosesEvenWhenTheLogCannotBeWritten)
{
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
    for (const char* top : {"w_sql", "w_velmora_gl", "w_back"}) {
        EXPECT_EQ(top_sheet()->class_name(), top);
        choose_menu("m_退出");
    }
    for (const int answer : {no, yes}) {
        expect_exit_question(answer);
        choose_menu("m_退出");
    }
    EXPECT_FALSE(is_open("w_main_window"));
}

} // namespace
