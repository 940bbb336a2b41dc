#include "programs/installed_program_test.h"
#include "support/programs.h"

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
