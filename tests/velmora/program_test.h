#pragma once

#include "programs/common/libraries.h"
#include "support/window_test.h"
#include "velmora/velmora.h"

/// A test of the whole program, from its start-up in an installed working folder.
class ProgramTest : public WindowTest {
protected:
    ProgramTest() { register_libraries(); }

    /// Runs the start-up of a new copy of the program.
    void start()
    {
        program.reset();
        sqlca().close();
        globals() = {};
        program.emplace().start();
        settle();
    }

    void enter_login(const QString& id, const QString& password)
    {
        fill("sle_userid", id);
        fill("sle_password", password);
        click("cb_1");
    }

    void start_as(const QString& id)
    {
        when_opened("w_login", [this, id] { enter_login(id, "1"); });
        start();
    }

    bool has_ended() const { return program->has_ended() && open_windows().empty() && !sqlca().is_open(); }

    std::optional<velmora> program;
};
