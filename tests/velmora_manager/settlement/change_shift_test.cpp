/*
 * Hands the shift from one operator to the next through the dialog `w_change_shift` and checks
 * what the main window looks like afterwards. The fixture logs in liming, opens the frame and fits
 * its menu to him; a test then passes its keystrokes to `in_dialog`, which queues them and opens
 * the dialog from the menu. Message boxes are announced before the key or click that raises them.
 * Results are read from the shared `globals()`, from the frame's menu and from the top sheet.
 */
#include "basic/windows/w_center.h"
#include "programs/common/libraries.h"
#include "support/window_test.h"
#include "velmora/menus/main_menus.h"
#include "velmora/shell/w_main_window.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

namespace {

class Handover : public WindowTest {
protected:
    Handover()
    {
        register_libraries();
        load_sample_venue();
        globals().gstruserid = "liming";
        frame = dynamic_cast<w_main_window*>(open("w_main_window"));
        frame->fit_menu_to_operator();
    }

    // The steps are registered first, because choosing the menu item is what opens the dialog they
    // run in.
    void in_dialog(std::function<void()> steps)
    {
        when_opened("w_change_shift", std::move(steps));
        choose_menu("m_16");
    }

    void enter(const QString& userid, const QString& password)
    {
        pick("ddlb_1", userid);
        fill("sle_1", password);
        press(Qt::Key_Return);
    }

    void expect_refusal() { expect_box("提示", "验证登录有错(请与系统管理员联系)."); }
    bool may_edit_fees() const { return frame->menu()->find("m_6")->is_enabled(); }

    /// Clicks a group of the menu bar, and answers whether a drop-down came onto the screen; closes it again.
    bool drops_down(const QString& group)
    {
        auto* bar = frame->findChild<QMenuBar*>();
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(&frame->menu()->find(group)->menu_action()).center());
        settle();
        QWidget* drop_down = QApplication::activePopupWidget();
        const bool is_shown = drop_down && drop_down->windowHandle() && drop_down->windowHandle()->isExposed();
        // An open drop-down would take the next click on the bar, so it is closed before the next
        // group is tried.
        if (drop_down)
            QTest::keyClick(drop_down, Qt::Key_Escape);
        settle();
        return is_shown;
    }

    /// The groups of the menu bar in which the operator can choose something.
    QStringList groups_with_choices() const
    {
        QStringList ids;
        for (const auto& group : frame->menu()->items()) {
            // Visibility decides here: a disabled item still counts as a choice, while a group
            // with nothing but separators does not.
            if (std::ranges::any_of(group->items(),
                                    [](const auto& item) { return item->is_visible() && !item->is_separator(); }))
                ids << group->id();
        }
        return ids;
    }

    w_main_window* frame = nullptr;
};

TEST_F(Handover, EachOperatorGetsHisOwnRightsAndNotHisPredecessors)
{
    EXPECT_FALSE(may_edit_fees());
    in_dialog([&] { enter("wangfang", "1"); });
    EXPECT_EQ(globals().gtrusername, "王芳");
    EXPECT_TRUE(may_edit_fees());

    // zhangli follows an operator who may edit fees, so a handover that only added rights and
    // withdrew none would fail here.
    in_dialog([&] { enter("zhangli", "1"); });
    EXPECT_FALSE(may_edit_fees());

    in_dialog([&] { enter("system", "1"); });
    // Counted after three handovers in one session: menu rows written once more at each of them
    // would push the number above 25.
    EXPECT_EQ(rows("select count(*) from all_menu"), QStringList{"25"});
}

TEST_F(Handover, EveryGroupDropsDownAgainAfterAnOperatorClickedItEmpty)
{
    EXPECT_FALSE(groups_with_choices().contains("m_2")); // liming may set nothing up
    // The click on the still empty group has to come before the first handover, since the test is
    // about what that click leaves behind.
    EXPECT_FALSE(drops_down("m_2"));
    for (const char* next : {"wangfang", "system"}) {
        in_dialog([&] { enter(next, "1"); });
        EXPECT_TRUE(groups_with_choices().contains("m_2")) << next;
        for (const QString& group : groups_with_choices())
            EXPECT_TRUE(drops_down(group)) << qPrintable(group) << " for " << next;
    }
}

TEST_F(Handover, OnlyWrongPasswordsCountAndTheThirdEndsIt)
{
    in_dialog([&] {
        EXPECT_EQ(text_of("op_code"), "liming");
        EXPECT_EQ(focused(), "ddlb_1");
        EXPECT_EQ(control<QComboBox>("ddlb_1").findText("liming"), -1);
        expect_box("提示", "请输入密码!");
        click("cb_1");
        EXPECT_EQ(focused(), "sle_1");
        type("1");
        click("cb_1"); // nobody is chosen
        // Neither a missing operator nor a password of blanks announces a refusal, so neither uses
        // up one of the three attempts.
        enter("zhangli", "  ");

        // The password with quotes must count as an ordinary wrong one and stay in the field
        // unchanged, like the plain "2".
        for (const char* password : {"2", "' or '' = '"}) {
            expect_refusal();
            enter("zhangli", password);
            EXPECT_EQ(text_of("sle_1"), password);
        }
        screenshot("handover");
        // Two attempts are used up by now. The failed read reports its own box and leaves the
        // count at two; the click on `cb_1` below sends the "2" still in the field and becomes the
        // third.
        fail_statement("password from user_password"); // no wrong password
        expect_box("提示", "提取操作员数据失败,可能的原因是:\r\nrehearsed failure");
        enter("zhangli", "2");
        EXPECT_EQ(focused(), "sle_1");
        expect_refusal();
        expect_box("提示:", "输入三次登录无效, 退出交接班!");
        click("cb_1");
    });
    EXPECT_EQ(globals().gstruserid, "liming");
}

TEST_F(Handover, OperatorsThatCouldNotBeReadAtTheOpeningAreReadAtTheNextAction)
{
    bool failing = true;
    // A returned text makes the statement fail with that text, `nullopt` lets it run. `failing` is
    // captured by reference, so clearing it inside the dialog repairs the read at once.
    sqlca().intercept = [&failing](const QString& sql) -> std::optional<QString> {
        if (failing && sql.contains("from user_password where userid <>"))
            return "rehearsed failure";
        return std::nullopt;
    };
    expect_box("提示信息", "在第0行,可能错误是：rehearsed failure…");
    in_dialog([&] {
        EXPECT_EQ(control<QComboBox>("ddlb_1").count(), 0);
        click("ddlb_1"); // read again, and not told again
        expect_box("提示信息", "在第0行,可能错误是：rehearsed failure…");
        click("cb_1");
        failing = false;
        click("ddlb_1");
        enter("wangfang", "1");
    });
    EXPECT_EQ(globals().gtrusername, "王芳");
}

// Tab in the open list of operators keeps the highlighted one and goes on to the password, as it does from the
// closed list.
TEST_F(Handover, TabInTheOpenListOfOperatorsGoesOnToThePassword)
{
    for (const bool opens_the_list : {false, true}) {
        SCOPED_TRACE(opens_the_list ? "alt+Down Down Tab 1 Return" : "Down Tab 1 Return");
        // The round before ended with system logged in; without the reset the second round would
        // pass even if nothing happened.
        globals().gstruserid = "liming";
        in_dialog([&] {
            if (opens_the_list)
                press(Qt::Key_Down, Qt::AltModifier);
            press(Qt::Key_Down);
            press(Qt::Key_Tab);
            EXPECT_EQ(focused(), "sle_1");
            type("1");
            press(Qt::Key_Return);
            // If the login did not go through, the dialog is still open; `cb_2` closes it so that
            // the next round starts without it.
            if (is_open("w_change_shift"))
                click("cb_2");
        });
        EXPECT_EQ(globals().gstruserid, "system");
    }
}

TEST_F(Handover, ClosesOnlyTheTopSheetEvenWhenAbandoned)
{
    for (const char* name : {"w_lower", "w_upper"}) {
        register_window<w_center>(name);
        open(name);
    }
    // Each abandoned handover takes one sheet away: first `w_upper`, leaving `w_lower`, then
    // `w_lower`, leaving `w_back`. The third finds only `w_back` on top and must leave it there.
    for (const char* left : {"w_lower", "w_back", "w_back"}) {
        in_dialog([&] { click("cb_2"); });
        EXPECT_EQ(top_sheet()->class_name(), left);
    }
}

TEST_F(Handover, BringsBackTheMainMenu)
{
    frame->set_menu(m_velmora_main_menu_bak());
    in_dialog([&] { enter("zhangli", "1"); });

    EXPECT_EQ(frame->menu()->id(), "m_velmora_main_menu");
    // Compares pointers: the global menu must be the very object that the frame now shows, not
    // another menu with the same id.
    EXPECT_EQ(globals().menu, frame->menu());
    EXPECT_FALSE(may_edit_fees());
}

} // namespace
