/*
 * Works edits and buttons in scratch windows by key presses and checks where the focus goes and
 * how much text is kept. The first test walks through a dialog until its close button ends it; the
 * second types past the width of narrow edits. Keys go to the control that has the focus, so each
 * press depends on those before it.
 */
#include "basic/controls/buttons.h"
#include "basic/controls/edits.h"
#include "platform/ui/arrange.h"
#include "support/scratch_window.h"
#include "support/window_test.h"

namespace {

using ButtonsAndEdits = WindowTest;

TEST_F(ButtonsAndEdits, ADialogIsWorkedByKeyboardAlone)
{
    int clicks = 0;
    ScratchWindow::define("w_a", Window::Kind::separate, [&](ScratchWindow& window) {
        auto* edit = window.add<u_singleedit>("sle_1");
        auto* mask = window.add<u_editmask>("em_1", "###");
        auto* button = window.add<u_mybutton>("cb_1", "&O 确定");
        window.setLayout(down({edit, mask, gap(), across({gap(), button, window.add<u_myclosebutton>("cb_close")})}));
        button->clicked += [&] { ++clicks; };
        edit->keydown += [button](Key pressed) {
            if (pressed == Qt::Key_Return)
                button->setFocus();
        };
    });
    open("w_a");
    // The newline acts as Return, which the handler above turns into a move to the button. The
    // count must still be 0: the same key press may not also click it.
    type("夜总会 01\n");
    screenshot("buttons_and_edits");
    EXPECT_EQ(clicks, 0);
    press(Qt::Key_Enter);
    EXPECT_EQ(clicks, 1);

    // The walk begins at cb_1, and each step starts where the one before ended. Return does not
    // leave em_1, so the Tab after it starts from there.
    const std::pair<Qt::Key, QString> steps[] = {{Qt::Key_Right, "cb_close"}, {Qt::Key_Up, "cb_1"},
                                                 {Qt::Key_Left, "em_1"},      {Qt::Key_Return, "em_1"},
                                                 {Qt::Key_Tab, "cb_1"},       {Qt::Key_Down, "cb_close"}};
    for (const auto& [key, next] : steps) {
        press(key);
        EXPECT_EQ(focused(), next);
    }
    press(Qt::Key_Return);
    EXPECT_FALSE(is_open("w_a"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonsAndEdits, TypingStopsAtTheEdgeOfAOneLineEdit)
{
    ScratchWindow::define("w_a", Window::Kind::separate, [](ScratchWindow& window) {
        auto* edit = window.add<u_singleedit>("sle_1");
        auto* password = window.add<u_singleedit>("sle_2");
        edit->setFixedWidth(80);
        password->setFixedWidth(80);
        password->setEchoMode(QLineEdit::Password);
        window.setLayout(down({edit, password}));
    });
    open("w_a");
    const QString long_text(40, u'夜');
    for (const char* name : {"sle_1", "sle_2"}) {
        auto& edit = control<u_singleedit>(name);
        edit.setFocus();
        type(long_text);
        const qsizetype kept = edit.text().size();
        EXPECT_GT(kept, 0) << name;
        EXPECT_LT(kept, long_text.size()) << name;
        // Removing one character makes room for one narrow letter, which brings the size back to
        // the number kept.
        press(Qt::Key_Backspace);
        type("a");
        EXPECT_EQ(edit.text().size(), kept) << name;
    }

    auto& edit = control<u_singleedit>("sle_1");
    // Text set by code is not cut, so all 40 characters stay. Backspace leaves 39, still too wide,
    // and the typed letter is turned away.
    edit.setText(long_text);
    EXPECT_EQ(edit.text(), long_text);
    edit.setFocus();
    press(Qt::Key_End);
    press(Qt::Key_Backspace);
    EXPECT_EQ(edit.text().size(), long_text.size() - 1);
    type("b");
    EXPECT_EQ(edit.text().size(), long_text.size() - 1);
}

} // namespace
