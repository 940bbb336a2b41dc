// Where two buttons of a sheet share an access key, Alt with the letter moves the focus between them and presses
// neither, starting from the control that has the focus, whatever was pressed before.
#include "velmora/program_test.h"

namespace {

struct SharedLetter {
    QString window;
    QString other_sheet; ///< open behind it, with a button of the same letter
    Qt::Key letter;
    /// Where the focus is put, and where Alt with the letter takes it from there, once or more in a row.
    std::vector<std::pair<QString, QString>> rounds;

    friend void PrintTo(const SharedLetter& shared, std::ostream* out) { *out << shared.window.toStdString(); }
};

class SharedAccessKeys : public ProgramTest, public testing::WithParamInterface<SharedLetter> {
protected:
    SharedAccessKeys() { start_as("system"); }
};

TEST_P(SharedAccessKeys, MoveTheFocusToTheNextOfThemAfterTheFocusedControl)
{
    const SharedLetter& shared = GetParam();
    open_sheet(shared.other_sheet);
    open_sheet(shared.window);
    settle();
    for (const auto& [start, expected] : shared.rounds) {
        control(start).setFocus(Qt::TabFocusReason);
        QStringList focus;
        for (qsizetype time = 0; time < expected.split(' ').size(); ++time) {
            press(shared.letter, Qt::AltModifier);
            focus << focused();
        }
        EXPECT_EQ(focus.join(' ').toStdString(), expected.toStdString()) << "from " << start.toStdString();
    }
    EXPECT_EQ(top_sheet()->class_name(), shared.window);
    EXPECT_TRUE(is_open(shared.other_sheet));
}

INSTANTIATE_TEST_SUITE_P(
    , SharedAccessKeys,
    testing::Values(SharedLetter{"w_velmora_gl_01",
                                 "w_sql",
                                 Qt::Key_S,
                                 {{"sle_2", "cb_1 cb_3 cb_1"}, {"sle_2", "cb_1"}, {"cb_5", "cb_1"}, {"cb_1", "cb_3"}}},
                    SharedLetter{"w_x_singler_qx",
                                 "w_velmora_gl_01",
                                 Qt::Key_A,
                                 {{"dw_1", "cb_3 cb_5 cb_3"}, {"dw_1", "cb_3"}, {"cb_2", "cb_5"}, {"cb_5", "cb_3"}}},
                    SharedLetter{"w_sql",
                                 "w_velmora_gl_01",
                                 Qt::Key_E,
                                 {{"mle_1", "cb_2 cb_4 cb_2"}, {"mle_1", "cb_2"}, {"cb_1", "cb_4"}, {"cb_4", "cb_2"}}}),
    [](const testing::TestParamInfo<SharedLetter>& info) { return info.param.window.toStdString(); });

} // namespace
