#pragma once

#include "basic/installation/installation.h"
#include "support/desktop.h"
#include "support/printers.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

/// A test of a built program on a real display, in a working folder with the sample venue.
class InstalledProgramTest : public testing::Test {
protected:
    explicit InstalledProgramTest(Desktop::WindowManager window_manager = Desktop::WindowManager::openbox,
                                  QSize screen = {1366, 768})
        : desktop(window_manager, screen)
    {
    }

    void SetUp() override
    {
        ASSERT_TRUE(set_up_workstation({database.address()}, "金海湾大酒店", true));
        ASSERT_TRUE(books.open(database.address()));
    }

    void log_in(const QString& id)
    {
        desktop.wait_for_login();
        desktop.type(id);
        desktop.press("Return Return");
    }

    int exit_code()
    {
        const bool has_ended = program.state() == QProcess::NotRunning || program.waitForFinished(60'000);
        return has_ended && program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }

    const QString frame_title = "金海湾大酒店—夜总会";
    TestFolder folder;
    TestDatabase database;
    Connection books; ///< sees what the program has committed
    Desktop desktop;
    BackgroundProgram program;
};
