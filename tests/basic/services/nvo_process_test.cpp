/*
 * Starts real programs such as touch, sh and sleep through a runner and checks what its process
 * id, wait result and exit code say afterwards. The fixture gives each test a fresh runner. Within
 * a test the order counts: a program has to be started before a wait or an exit code means
 * anything, and a runner refuses a second program while the first still runs.
 */
#include "basic/services/nvo_process.h"

#include "support/window_test.h"

#include <QTest>

namespace {

class ProcessRunner : public WindowTest {
protected:
    nvo_process runner;
};

TEST_F(ProcessRunner, StartsNothingThatDoesNotExist)
{
    EXPECT_FALSE(runner.uf_createprocess("no-such-program", true));
    EXPECT_FALSE(runner.uf_createprocess("", true));
    EXPECT_FALSE(runner.uf_isrunning());
    EXPECT_FALSE(runner.uf_destroyprocess());
    EXPECT_GE(runner.uf_wait(), 0);
}

TEST_F(ProcessRunner, PassesArgumentsWithoutAShell)
{
    runner.il_maxtime = 30;
    runner.il_interval = 5;
    // The quoted part stays one argument and $HOME;c is taken literally, so touch creates exactly
    // two files.
    ASSERT_TRUE(runner.uf_createprocess(R"(touch "a b" $HOME;c)", false));
    EXPECT_GE(runner.uf_wait(), 0);
    EXPECT_EQ(runner.il_processid, 0);
    EXPECT_TRUE(QFile::exists("a b") && QFile::exists("$HOME;c"));
}

TEST_F(ProcessRunner, ReportsTheExitCodeToACallerWithoutEventLoop)
{
    ASSERT_TRUE(runner.uf_createprocess(R"(sh -c "sleep 0.05; exit 3")", true));
    // The loop goes on while the answer is 259, but for no more than 2000 looks, so a program that
    // hangs fails the test instead of blocking it.
    for (int look = 0; look < 2000 && runner.getexitcodeprocess(runner.il_processid) == 259; ++look)
        nvo_process::sleep(5);
    EXPECT_EQ(runner.getexitcodeprocess(runner.il_processid), 3);
    EXPECT_TRUE(runner.uf_createprocess("true", true));
}

TEST_F(ProcessRunner, WatchesOneProgramAndEndsItOnlyWhenTold)
{
    ASSERT_TRUE(runner.uf_createprocess("sleep 60", true));
    // The handle is copied because the destroying wait below sets il_processid to 0.
    const nvo_process::Handle sleeper = runner.il_processid;
    EXPECT_FALSE(runner.uf_createprocess("true", true));
    EXPECT_EQ(runner.uf_wait(), -1);
    EXPECT_EQ(runner.il_processid, sleeper);

    runner.ib_destroy_after_wait = true;
    EXPECT_EQ(runner.uf_wait(), -1);
    EXPECT_EQ(runner.il_processid, 0);
    EXPECT_EQ(runner.getexitcodeprocess(sleeper), 259);
    EXPECT_FALSE(runner.terminateprocess(sleeper, 1));
}

TEST_F(ProcessRunner, IsOutlivedByItsProgram)
{
    // The temporary runner is gone at the end of this statement, while the script is still in its
    // first sleep.
    ASSERT_TRUE(nvo_process().uf_createprocess(R"(sh -c "sleep 0.1; touch done; sleep 0.5")", true));
    EXPECT_TRUE(QTest::qWaitFor([] { return QFile::exists("done"); }));
}

TEST_F(ProcessRunner, FindsAWindowByItsTitle)
{
    QWidget window;
    window.setWindowTitle("备份");
    window.show();
    EXPECT_EQ(nvo_process::uf_findwindow("备份"), &window);
    EXPECT_EQ(nvo_process::uf_findwindow("备"), nullptr);
}

} // namespace
