/*
 * Stops the database server beneath windows and counts the message boxes that each action brings,
 * expecting exactly one. The actions share one stopped server, and their boxes are collected by a
 * temporary answerer instead of being announced one by one.
 */
#include "platform/ui/dialogs.h"
#include "programs/common/libraries.h"
#include "support/test_database.h"
#include "support/window_test.h"

namespace {

/// Windows of every module through a really stopped PostgreSQL server.
class LostServer : public WindowTest {
protected:
    LostServer()
    {
        register_libraries();
        load_sample_venue();
    }

    /// The titles of the boxes that `steps` show, each answered by its first button.
    static QStringList boxes_of(const std::function<void()>& steps)
    {
        QStringList titles;
        // The answerer is shared state, and the one set here refers to the local titles. It must
        // be put back before this function returns, or a later box would write to a list that is
        // gone.
        const DialogAnswerer script = dialog_answerer();
        dialog_answerer().box = [&titles](const MessageBox& box) {
            titles << box.title + ": " + box.text.section("\r\n", 0, 0);
            return 1;
        };
        steps();
        dialog_answerer() = script;
        return titles;
    }
};

using LostServerServerRestart = ServerRestart<LostServer>;

TEST_F(LostServerServerRestart, AnActionThatFindsTheServerAwayTellsItOnceAndAsksNothingMore)
{
    // Opened while the server still runs, because the first action clicks a row that must already
    // be loaded.
    open("w_kr_rz_inquire");
    const StoppedTestServer stopped;
    const struct {
        const char* action;
        std::function<void()> steps;
    } actions[] = {
        {"a row click in the stays", [&] { click("dw_1", 4, "house_no"); }},
        {"字典维护", [&] { open("w_velmora_dictionary"); }},
        {"计量单位设置", [&] { open("w_jl_unit"); }},
        {"the console", [&] { open("w_velmora_gl_01"); }},
        {"操作员统计报表's 提取数据 and 确定",
         [&] {
             open("w_all_op_code_tj_report");
             // The date dialog has to be confirmed for the report to get as far as its query.
             when_opened("w_datetime", [&] { click("cb_ok"); });
             click("cb_2");
         }},
    };
    for (const auto& [action, steps] : actions) {
        const QStringList boxes = boxes_of(steps);
        EXPECT_EQ(boxes.size(), 1) << action << ": " << boxes.join(" / ").toStdString();
    }
}

} // namespace
