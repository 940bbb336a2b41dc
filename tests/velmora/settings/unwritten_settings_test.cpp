#include "basic/printing/w_printsetup.h"
#include "support/hands.h"
#include "support/small_file_system.h"
#include "velmora/program_test.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString unwritable = "(磁盘已满或没有写入权限)";

QByteArray content_of(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "missing";
}

void click_button(QWidget& dialog, QDialogButtonBox::StandardButton which)
{
    QPushButton* button = dialog.findChild<QDialogButtonBox*>()->button(which);
    click_at(*button, button->rect().center());
}

/// Clicks a radio button on its mark, which is all that takes a click where the button is wider than its text.
void click_radio(QWidget& dialog, const QString& name)
{
    auto* button = dialog.findChild<QRadioButton*>(name);
    ASSERT_TRUE(button) << name.toStdString();
    click_at(*button, {button->height() / 2, button->height() / 2});
}

class UnwrittenSettings : public ProgramTest {};

TEST_F(UnwrittenSettings, AreToldOnceAndNeitherKeptNorInForce)
{
    if (!SmallFileSystem::is_possible())
        GTEST_SKIP() << "mounting a small file system needs root";
    // The working folder's settings files stand on a disk that is full.
    const SmallFileSystem disk("small", 32);
    const auto on_the_disk = [&](const QString& file, const QByteArray& content) {
        QFile written(disk.path(file));
        EXPECT_TRUE(written.open(QIODevice::WriteOnly) && written.write(content) == content.size());
        EXPECT_TRUE(QFile::remove(file) || !QFile::exists(file));
        EXPECT_TRUE(QFile::link(disk.path(file), file));
    };

    const struct {
        QString file;
        QByteArray content;
        std::function<void()> steps;
    } writers[]{
        // Nothing is open at a login, so the box says what is lost, and the program goes on.
        {"user.ini", "user=liming\r\n",
         [this] {
             expect_box("提示", "无法写入文件user.ini" + unwritable + ",下次启动不会显示本次登录的操作员!");
             start_as("system");
             EXPECT_TRUE(is_open("w_main_window"));
         }},
        // The lock interval's window stays open, and the lock keeps the old interval.
        {"screen_protect.ini", "300\r\n",
         [this] {
             when_opened("w_idle", [this] {
                 type("1");
                 press(Qt::Key_Return);
             });
             choose_menu("m_10"); // its unlocking arms the timer with the stored interval
             ASSERT_EQ(program->idle_time().count(), 300);
             when_opened("w_set_idle", [this] {
                 fill("sle_1", "7");
                 expect_box("提示", "保存失败!无法写入文件screen_protect.ini" + unwritable);
                 press(Qt::Key_Return);
                 ASSERT_TRUE(is_open("w_set_idle"));
                 EXPECT_EQ(text_of("sle_1"), "7");
                 expect_box("提示", "保存失败!无法写入文件screen_protect.ini" + unwritable);
                 click("cb_1");
                 click("cb_2");
             });
             choose_menu("m_9");
             EXPECT_EQ(globals().g_time, 300);
             EXPECT_EQ(program->idle_time().count(), 300);
             when_opened("w_set_idle", [this] {
                 EXPECT_EQ(text_of("sle_1"), "5");
                 click("cb_2");
             });
             choose_menu("m_9");
         }},
        // The printers' window stays open on what was chosen, and sets no printer.
        {"setprint.ini", "PDF\r\n931\r\n2800\r\nPDF\r\n2800\r\n2800\r\n2\r\n",
         [this] {
             when_opened("w_setprinter", [this] {
                 click("rb_1");
                 expect_box("提示", "保存失败!无法写入文件setprint.ini" + unwritable);
                 click("cb_1");
                 ASSERT_TRUE(is_open("w_setprinter"));
                 EXPECT_TRUE(control<QRadioButton>("rb_1").isChecked());
                 click("cb_2");
             });
             const auto printers = globals().printerlist;
             open_window("w_setprinter");
             settle();
             EXPECT_EQ(globals().printerlist, printers);
         }},
        // The print dialog stays open on the printer that was chosen in it, until it is cancelled.
        {"printers.ini", "default=PDF\r\nprinter PDF=9,0,0,portrait\r\n",
         [this] {
             bool was_kept_open = false;
             when_opened("w_setprint", [&] {
                 when_dialog_shows([&](QDialog& printing) {
                     when_dialog_shows([](QDialog& properties) {
                         click_radio(properties, "landscape");
                         click_button(properties, QDialogButtonBox::Ok);
                     });
                     auto* properties = printing.findChild<QAbstractButton*>("properties");
                     click_at(*properties, properties->rect().center());
                     expect_box("提示", "保存失败!无法写入文件printers.ini" + unwritable);
                     click_button(printing, QDialogButtonBox::Ok);
                     was_kept_open = printing.isVisible();
                     if (was_kept_open)
                         click_button(printing, QDialogButtonBox::Cancel);
                 });
                 click("cb_printersetup");
                 click("cb_close");
             });
             open_window("w_setprint", w_printsetup::sample_parameter());
             settle();
             EXPECT_TRUE(was_kept_open);
             EXPECT_EQ(printer_setup(pdf_printer).value_or(PrinterSetup{}).orientation, Orientation::portrait);
         }},
    };
    for (const auto& writer : writers)
        on_the_disk(writer.file, writer.content);
    disk.fill();

    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.file.toStdString());
        writer.steps();
    }
    for (const auto& writer : writers)
        EXPECT_EQ(content_of(writer.file), writer.content) << writer.file.toStdString();
}

} // namespace
