/*
 * Shows real message boxes, answers them by keyboard and compares what show_box() returns. The
 * fixture sets the scripted answerer aside for the time of one box and then puts it back.
 */
#include "platform/ui/dialogs.h"
#include "support/window_test.h"

#include <QApplication>
#include <QTest>

namespace {

/// The real boxes, which the other tests answer without showing them.
class MessageBoxes : public WindowTest {
protected:
    /// Shows `box`, pictures it, presses `key` in it, and answers what show_box() answered.
    int answer_by_key(const MessageBox& box, const QString& picture, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // With an answerer in place the box would be answered without being shown.
        const DialogAnswerer script = std::exchange(dialog_answerer(), {});
        bool was_shown = false;
        // show_box() does not return until the box is answered, so the key press is queued
        // beforehand and runs in the box's own event loop.
        QTimer::singleShot(0, [&] {
            was_shown = QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; });
            if (!picture.isEmpty())
                screenshot(picture);
            press(key, modifiers);
        });
        const int answer = show_box(box);
        dialog_answerer() = script;
        EXPECT_TRUE(was_shown);
        return answer;
    }
};

TEST_F(MessageBoxes, AnswerTheButtonThatTheKeyPresses)
{
    using enum MessageBox::Buttons;
    using Icon = MessageBox::Icon;
    const struct {
        MessageBox box;
        const char* picture;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // The position of the button, counted from 1. Return takes the default, which is the
        // second where the box says 2; Escape takes cancel, 3 of three buttons or 2 of two.
        int answer;
    } cases[] = {
        {{"提示", "保存成功"}, "box_information", Qt::Key_Return, {}, 1},
        {{"提示", "是否要结帐？", Icon::question, yes_no}, "box_question", Qt::Key_Return, {}, 1},
        {{"警告", "是否真的日志数据吗?", Icon::question, yes_no, 2}, "box_question_no", Qt::Key_Return, {}, 2},
        {{"提示", "是否保存修改？", Icon::question, yes_no_cancel}, "box_three_buttons", Qt::Key_Escape, {}, 3},
        {{"提示", "是否保存修改？", Icon::question, yes_no_cancel}, "", Qt::Key_N, Qt::AltModifier, 2},
        {{"错误", "保存失败:\n" + QString("数据库连接中断，请检查网络后重试。").repeated(3), Icon::stop, ok_cancel},
         "box_stop",
         Qt::Key_Escape,
         {},
         2},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.box.text.toStdString());
        EXPECT_EQ(answer_by_key(sample.box, sample.picture, sample.key, sample.modifiers), sample.answer);
    }
}

} // namespace
