#include "platform/ui/frame_window.h"
#include "support/stock_fixture.h"

#include <QApplication>
#include <QMenu>

namespace {

/// A key pressed with Alt is a command: it presses the button or opens the menu that owns its letter, and is never
/// typed.
class AccessKeys : public StockFixture {
protected:
    /// A window with one control of each kind that takes text, a grid among them, and the button "&O 确定".
    void open_entries()
    {
        ScratchWindow::define("w_entries", Window::Kind::separate, [this](ScratchWindow& window) {
            auto* password = window.add<LineEdit>("sle_password");
            password->setEchoMode(QLineEdit::Password);
            auto* choice = window.add<DropDownList>("ddlb_1", QStringList{"甲", "乙"});
            choice->allow_typing();
            auto* list = window.add<Grid>("dw_1");
            list->set_connection(sqlca());
            list->set_layout(stock_list());
            auto* ok = window.add<Button>("cb_1", "&O 确定");
            ok->clicked += [this] { ++clicks; };
            window.setLayout(down(
                {window.add<LineEdit>("sle_1"), password, window.add<MultiLineEdit>("mle_1"), choice, grow(list), ok}));
            window.open += [list] { list->retrieve(); };
        });
        open("w_entries");
    }

    /// The text in the control, or in the grid's current cell.
    QString typed(const QString& name) { return name == "dw_1" ? grid(name).edit_text() : text_of(name); }

    int clicks = 0;
    QStringList heard;
};

TEST_F(AccessKeys, AltWithALetterTypesNothingAndPressesOnlyWhatOwnsTheLetter)
{
    open_entries();
    for (const QString name : {"sle_1", "sle_password", "mle_1", "ddlb_1", "dw_1"}) {
        SCOPED_TRACE(name.toStdString());
        if (name == "dw_1")
            click("dw_1", 2, "name");
        else
            click(name);
        press(Qt::Key_A, Qt::ControlModifier);
        type("a");
        for (const Qt::Key letter : {Qt::Key_X, Qt::Key_W, Qt::Key_Z})
            press(letter, Qt::AltModifier);
        press(Qt::Key_E, Qt::AltModifier | Qt::ShiftModifier);
        type("b");
        EXPECT_EQ(typed(name).toStdString(), "ab");

        // AltGr is the keyboard's own way to more characters, which it types; X reports it as a switch of group.
        press(Qt::Key_At, Qt::GroupSwitchModifier);
        EXPECT_EQ(typed(name).toStdString(), "ab@");

        const int clicks_before = clicks;
        press(Qt::Key_O, Qt::AltModifier);
        EXPECT_EQ(clicks, clicks_before + 1);
        EXPECT_EQ(typed(name).toStdString(), "ab@");
    }
}

TEST_F(AccessKeys, ALetterSharedByButtonsMovesTheFocusToTheNextOfThemAfterTheFocusedControl)
{
    // Tab goes another way than the order of creation, and passes by the entry that only a click reaches.
    ScratchWindow::define("w_shared", Window::Kind::separate, [this](ScratchWindow& window) {
        auto* check_out = window.add<Button>("cb_check", "&S 结帐");
        auto* clicked_only = window.add<LineEdit>("sle_click");
        clicked_only->setFocusPolicy(Qt::ClickFocus);
        auto* later = window.add<LineEdit>("sle_2");
        auto* save = window.add<Button>("cb_save", "&S 保存");
        auto* first = window.add<LineEdit>("sle_1");
        auto* cancel = window.add<Button>("cb_cancel", "&C 取消");
        for (Button* button : {check_out, save, cancel})
            button->clicked += [this, button] { heard << button->objectName(); };
        window.setLayout(down({first, save, later, check_out, cancel, clicked_only}));
        window.set_tab_order({first, save, later, check_out, cancel});
    });
    open("w_shared");
    const auto alt_s = [this] { press(Qt::Key_S, Qt::AltModifier); };
    const std::vector<std::pair<std::function<void()>, QString>> steps{
        {alt_s, "cb_save"},
        {alt_s, "cb_check"},
        {alt_s, "cb_save"},
        {[&] { click("sle_2"); }, "sle_2"},
        {alt_s, "cb_check"},
        {[&] { click("sle_1"); }, "sle_1"},
        {alt_s, "cb_save"},
        {[&] { press(Qt::Key_Tab); }, "sle_2"},
        {alt_s, "cb_check"},
        {[&] { press(Qt::Key_Tab); }, "cb_cancel"},
        {alt_s, "cb_save"},
        {[&] { click("sle_click"); }, "sle_click"}, // which stands before sle_2, the next one that Tab visits
        {alt_s, "cb_check"},
    };
    for (std::size_t index = 0; index < steps.size(); ++index) {
        steps[index].first();
        EXPECT_EQ(focused().toStdString(), steps[index].second.toStdString()) << "after step " << index + 1;
    }
    EXPECT_THAT(heard, testing::IsEmpty());

    // With the other one disabled, the letter is the one button's own, and presses it.
    control("cb_check").setEnabled(false);
    click("sle_2");
    alt_s();
    EXPECT_THAT(heard, testing::ElementsAre("cb_save"));
}

TEST_F(AccessKeys, TheMenuBarAndItsDropDownsKeepTheirLetters)
{
    register_window<FrameWindow>("w_frame");
    ScratchWindow::define("w_sheet", Window::Kind::sheet,
                          [](ScratchWindow& window) { window.setLayout(down({window.add<LineEdit>("sle_1")})); });
    auto* frame = dynamic_cast<FrameWindow*>(open("w_frame"));
    frame->set_menu(std::make_unique<MenuItem>(MenuEntry{
        .id = "m_main",
        .items = {{.id = "m_file",
                   .caption = "文件(&F)",
                   .items = {{.id = "m_open", .caption = "打开(&K)", .action = [this] { heard << "m_open"; }}}}}}));
    open("w_sheet");
    click("sle_1");
    for (const Qt::KeyboardModifiers item_modifiers : {Qt::NoModifier, Qt::AltModifier}) {
        press(Qt::Key_F, Qt::AltModifier);
        EXPECT_TRUE(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        press(Qt::Key_K, item_modifiers);
    }
    EXPECT_THAT(heard, testing::ElementsAre("m_open", "m_open"));
    EXPECT_EQ(text_of("sle_1"), "");
}

} // namespace
