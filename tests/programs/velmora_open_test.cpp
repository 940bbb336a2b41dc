#include "programs/installed_program_test.h"
#include "programs/longest_values.h"
#include "support/programs.h"

#include <QFile>
#include <QRegularExpression>
#include <QThread>

namespace {

class OpenByName : public InstalledProgramTest {
protected:
    void expect_refusal(BackgroundProgram& process, const QString& reason)
    {
        process.waitForFinished(60'000);
        const QString complaint = process.readAllStandardError();
        EXPECT_EQ(process.exitCode(), EXIT_FAILURE);
        EXPECT_TRUE(complaint.contains(reason)) << qPrintable(complaint);
    }
};

TEST_F(OpenByName, OpensAListedWindowForTheAdministratorAndRefusesTheRest)
{
    const QStringList names = BackgroundProgram().output_of(program_path("velmora-open"), {"--list"}).split('\n');
    EXPECT_TRUE(names.contains("w_set_idle"));
    desktop.launch(program, "velmora-open", {"w_nowhere"});
    expect_refusal(program, "no window \"w_nowhere\"");

    desktop.launch(program, "velmora-open", {"w_set_idle"});
    log_in("system");
    desktop.wait_for("设置屏幕保护时间");

    BackgroundProgram second;
    desktop.launch(second, "velmora-open", {"w_set_idle"});
    expect_refusal(second, "already running");

    program.kill(); // a crash leaves the folder free
    program.waitForFinished();
    desktop.launch(program, "velmora-open", {"w_set_idle"});
    log_in("wangfang");
    desktop.wait_for("提示");
    desktop.press("Return");
    expect_refusal(program, "only the operator \"system\"");
}

} // namespace

namespace {

/// velmora-open on a desk with a window manager, of the common size and of a small one. The program carries the probe
/// that tells what each of its windows draws cut short.
class OpenByNameOnADesk : public InstalledProgramTest, public testing::WithParamInterface<QSize> {
protected:
    OpenByNameOnADesk() : InstalledProgramTest(Desktop::WindowManager::openbox, GetParam()) {}

    /// What the probe said last, once it names `window` and the frame stands maximised on the screen.
    QStringList report_on(const QString& window) const
    {
        QStringList lines;
        const auto is_up = [&] {
            QFile file(m_report);
            lines = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split('\n') : QStringList();
            const auto has_line = [&](const QString& start) {
                return std::ranges::any_of(lines, [&](const QString& line) { return line.startsWith(start); });
            };
            return has_line(QString("w_main_window %1x").arg(GetParam().width())) && has_line(window + ' ');
        };
        wait_until(window + " in the probe's report", is_up);
        QThread::msleep(1'500); // three more reports, after the window manager is done
        is_up();
        return lines;
    }

    const QString m_report = folder.path() + "/cut_texts.txt";
};

INSTANTIATE_TEST_SUITE_P(, OpenByNameOnADesk, testing::Values(QSize(1366, 768), QSize(1024, 768)),
                         [](const auto& screen) {
                             return QString("%1x%2").arg(screen.param.width()).arg(screen.param.height()).toStdString();
                         });

// The windows that fitting to the frame before the window manager had maximised it cut short.
TEST_P(OpenByNameOnADesk, ShowsEachWindowWholeInTheRoomThatTheMaximisedFrameHas)
{
    const bool is_wide = GetParam().width() >= 1366;
    ASSERT_TRUE(store_longest_fee(books));
    ASSERT_TRUE(store_longest_unit(books));
    for (const QString window :
         {"w_kr_rz_inquire", "w_stop_jf_inquire", "w_velmora_gl_01", "w_velmora_gl", "w_jz_dj_bd"}) {
        SCOPED_TRACE(window.toStdString());
        QFile::remove(m_report);
        desktop.environment.insert("LD_PRELOAD", QCoreApplication::applicationDirPath() + "/libcut_texts_probe.so");
        // A program built with AddressSanitizer refuses to start when a library is loaded ahead of its runtime.
        const QString sanitizer_options = desktop.environment.value("ASAN_OPTIONS");
        desktop.environment.insert("ASAN_OPTIONS", sanitizer_options + (sanitizer_options.isEmpty() ? "" : ":") +
                                                       "verify_asan_link_order=0");
        desktop.environment.insert("VELMORA_CUT_TEXTS", m_report);
        desktop.launch(program, "velmora-open", {window});
        desktop.environment.remove("LD_PRELOAD");
        if (sanitizer_options.isEmpty())
            desktop.environment.remove("ASAN_OPTIONS");
        else
            desktop.environment.insert("ASAN_OPTIONS", sanitizer_options);
        log_in("system");
        const QStringList report = report_on(window);
        const QStringList faults = report.filter(QRegularExpression(is_wide ? "^    " : "^    (?!scrolls across)"));
        EXPECT_THAT(faults, testing::IsEmpty()) << qPrintable(report.join('\n'));
        program.kill();
        program.waitForFinished();
        desktop.wait_for({});
    }
}

} // namespace
