#pragma once

#include <QString>

#include <memory>
#include <optional>

class QProcess;

/// Another program, started with our environment, folder and output. It runs on when this object ends.
/// Nothing here needs the event loop.
class ChildProcess {
public:
    /// Splits the line at blanks outside double quotes and starts it without a shell. Null when it cannot be started.
    static std::unique_ptr<ChildProcess> start(const QString& command_line);
    ~ChildProcess();

    /// Nothing while it runs. A program that crashed or was killed has a code other than 0.
    std::optional<int> exit_code();
    /// Ends it at once, with this exit code. False when it has ended already, or does not end.
    bool kill(int code);

private:
    ChildProcess();

    std::unique_ptr<QProcess> m_process;
    int m_code_when_killed = 255;
};
