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
