// The real program on a display of its own, against a process that shows one empty Qt window.

#include "basic/installation/installation.h"
#include "bench/bench.h"
#include "support/desktop.h"
#include "support/test_database.h"

#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

namespace {

/// A working folder with the sample venue, and a display on which one program runs at a time.
struct Workstation {
    Workstation()
    {
        if (const Outcome done = set_up_workstation({database.address()}, "金海湾大酒店", true); !done)
            throw std::runtime_error(done.error_text.toStdString());
    }

    void start_empty_window()
    {
        desktop.launch(program.emplace(), "empty-window");
        desktop.wait_for("empty");
    }

    void start_to_login()
    {
        desktop.launch(program.emplace(), "velmora");
        try {
            desktop.wait_for_login();
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(error.what() + ("; the program " + state_of_program()).toStdString());
        }
    }

    QString state_of_program()
    {
        if (program->state() != QProcess::NotRunning)
            return "runs";
        return QString("has ended with %1, saying: %2")
            .arg(program->exitCode())
            .arg(QString::fromUtf8(program->readAllStandardError()));
    }

    /// Starting a program, after the one before has gone.
    Side starting(void (Workstation::*start)())
    {
        return {[this, start] { (this->*start)(); }, [this] { stop(); }};
    }

    void stop()
    {
        program.reset();
        desktop.wait_for({});
    }

    double resident_kilobytes() const
    {
        QFile status(QString("/proc/%1/status").arg(program->processId()));
        status.open(QIODevice::ReadOnly);
        return QRegularExpression(R"(VmRSS:\s*(\d+))").match(status.readAll()).captured(1).toDouble();
    }

    TestFolder folder;
    TestDatabase database;
    Desktop desktop;
    std::optional<BackgroundProgram> program;
};

const Figure time_to_login("start_up.time", 4, [] {
    Workstation desk;
    return ratio_in_turns(desk.starting(&Workstation::start_to_login), desk.starting(&Workstation::start_empty_window),
                          11);
});

const Figure memory_with_console("start_up.memory", 3, [] {
    Workstation desk;
    desk.start_empty_window();
    const double of_empty_window = desk.resident_kilobytes();
    desk.stop();

    desk.start_to_login();
    desk.desktop.press("Return Return");
    desk.desktop.wait_for("金海湾大酒店—夜总会");
    // The checkout's question shows that the console stands.
    desk.desktop.press("F4 shift+Tab shift+Tab shift+Tab shift+Tab Return");
    desk.desktop.wait_for("提示");
    return desk.resident_kilobytes() / of_empty_window;
});

} // namespace
