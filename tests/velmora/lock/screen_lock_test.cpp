/*
 * Drives the idle lock through the program's own menu and windows. The interval starts as seconds
 * in screen_protect.ini, is shown and edited in minutes in w_set_idle, and arms the timer that
 * brings up w_idle. Steps for a window are registered with when_opened before the menu choice that
 * opens it.
 */
#include "platform/system/settings_file.h"
#include "velmora/program_test.h"

#include <QTest>

namespace {

class ScreenLock : public ProgramTest {
protected:
    void start_with_interval(const QString& seconds)
    {
        // The second line of the file shows that just the first one is read as the interval.
        ASSERT_TRUE(write_lines("screen_protect.ini", {seconds, "a further line"}));
        start_as("system");
    }

    void enter(const QString& text)
    {
        type(text);
        press(Qt::Key_Return);
    }
};

TEST_F(ScreenLock, OpensOnlyToThePasswordAndThenArmsTheTimer)
{
    start_with_interval("600");
    when_opened("w_idle", [this] {
        // Escape, Alt+F4 and a close from code come first, so the is_open check below covers them
        // along with the two refused entries.
        press(Qt::Key_Escape);
        press(Qt::Key_F4, Qt::AltModifier);
        find_window("w_idle")->QWidget::close();
        enter("1 ");
        screenshot("w_idle_typing");
        fail_statement("user_password");
        expect_box("提示", "提取操作员数据失败,可能的原因是:\r\nrehearsed failure");
        enter("1");
        ASSERT_TRUE(is_open("w_idle"));
        enter("1"); // replaces the refused entry
    });
    choose_menu("m_10");
    EXPECT_EQ(program->idle_time().count(), 600);
}

TEST_F(ScreenLock, ComesByItselfAfterTheInterval)
{
    start_with_interval("1");
    int locks = 0;
    const auto unlock = [&] {
        EXPECT_EQ(program->idle_time().count(), 0);
        // The timer stands at 0 while the lock is up and is armed again by unlocking. Clearing the
        // interval before the second unlock keeps a third lock from coming, for which no steps are
        // registered.
        if (++locks == 2)
            globals().g_time = 0;
        enter("1");
    };
    when_opened("w_idle", unlock);
    when_opened("w_idle", unlock);
    choose_menu("m_10");
    EXPECT_TRUE(QTest::qWaitFor([&] { return locks == 2; }, 30'000));
}

TEST_F(ScreenLock, TheIntervalIsSavedInWholeMinutesAndHoldsAtOnce)
{
    start_with_interval("90");
    // Each row starts from what the row before it stored, so the order matters: 90 seconds show as
    // 1.5, and typing 10 stores 600, which shows as 10 in the next row. 2.9 is cut to 2 minutes,
    // an empty entry keeps the old value, and -5 is stored as -300 but arms nothing.
    const struct {
        QString shown, typed, stored;
        int armed;
    } cases[]{{"1.5", "10", "600", 600}, {"10", "1000", "60000", 60000}, {"1000", "2.9", "120", 120},
              {"2", "", "120", 120},     {"2", "-5", "-300", 0},         {"-5", "0", "0", 0}};
    for (const auto& one : cases) {
        when_opened("w_set_idle", [&] {
            EXPECT_EQ(text_of("sle_1"), one.shown);
            screenshot("w_set_idle_typed");
            press(Qt::Key_Delete);
            enter(one.typed);
        });
        choose_menu("m_9");
        EXPECT_EQ(read_lines("screen_protect.ini"), QStringList{one.stored});
        EXPECT_EQ(program->idle_time().count(), one.armed);
    }
}

TEST_F(ScreenLock, AnIntervalThatIsNoNumberChangesNothing)
{
    start_with_interval("600");
    when_opened("w_set_idle", [this] {
        for (const char* text : {"abc", " ", "999999999999999999"}) {
            fill("sle_1", text);
            expect_box("提示", "非数字");
            click("cb_1");
        }
        // A valid entry left through cb_2 is not taken over either.
        fill("sle_1", "5");
        click("cb_2");
    });
    choose_menu("m_9");
    EXPECT_EQ(globals().g_time, 600);
}

} // namespace
