/*
 * Opens the error window on a prepared error and checks its ways out: saving the details to a
 * file, going on, and ending the program. in_window runs a test's steps while the window is open,
 * and save_to answers the path question and expects the notice that follows.
 */
#include "platform/values/gbk.h"
#include "programs/common/libraries.h"
#include "support/window_test.h"

namespace {

class SystemErrorWindow : public WindowTest {
protected:
    SystemErrorWindow()
    {
        register_libraries();
        globals().error = {2,
                           "金额超出范围: " + QString("the product of quantity and price is too large. ").repeated(3),
                           "w_velmora_gl_01", "dw_1"};
    }

    void in_window(std::function<void()> steps)
    {
        // The steps are handed over before the window opens, since they run during its opening
        // call.
        when_opened("w_system_error", std::move(steps));
        dispatch([] { open_window("w_system_error"); });
    }

    // An empty path stands for a path question that was left without a choice.
    void save_to(const std::optional<QString>& path, const QString& notice)
    {
        expect_path_question(path);
        expect_box("提示", notice);
        click("cb_2");
    }
};

TEST_F(SystemErrorWindow, SavesTheDetailsInTheFormatThatTheEndingNames)
{
    // Pairs each file name with the bytes that its content must begin with. The endings differ in
    // case, as in a.txt and a.Dbf, and are recognised either way.
    const std::map<QString, QByteArray> beginnings{
        {"a.txt", to_gbk("errornum\tmessage\twhere\tobject\tevent\tline\r\n2\t金额超出范围")},
        {"a.Dbf", "\x03"},
        {"a.EXL", "\xd0\xcf"},
        {"a.PSR", "{"}};
    in_window([&] {
        screenshot("w_system_error_reported");
        // The fixture gives no line, hence the 0 at the end.
        EXPECT_EQ(shown("dw_error", {"errornum", "where", "object", "line"}), QStringList{"2|w_velmora_gl_01|dw_1|0"});
        EXPECT_FALSE(control("cb_4").isVisible());
        for (const auto& [name, beginning] : beginnings) {
            QFile file(QDir().absoluteFilePath(name));
            save_to(file.fileName(), "数据导出成功,导出的数据保存在(" + file.fileName() + ")");
            EXPECT_TRUE(file.open(QIODevice::ReadOnly) && file.readAll().startsWith(beginning)) << qPrintable(name);
        }
        click("cb_3");
    });
    // Leaving by cb_3 keeps the database connection, whereas cb_1 closes it and ends the program.
    EXPECT_TRUE(sqlca().is_open());
}

TEST_F(SystemErrorWindow, SaysWhenNothingWasSaved)
{
    in_window([&] {
        save_to(std::nullopt, "没有选择正确的保存路径");
        save_to("a.DOC", "保存失败");
        save_to("no such folder/a.TXT", "保存失败");
        // An ending that names no format must not leave a file behind.
        EXPECT_FALSE(QFile::exists("a.DOC"));
        click("cb_3");
    });
}

TEST_F(SystemErrorWindow, EndsTheProgram)
{
    in_window([&] { click("cb_1"); });
    EXPECT_FALSE(sqlca().is_open());
    EXPECT_TRUE(application().is_ending());
}

} // namespace
