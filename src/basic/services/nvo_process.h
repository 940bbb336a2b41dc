#pragma once

#include "platform/system/child_process.h"

#include <vector>

class QWidget;

/// Starts one other program at a time, watches it and can end it. The program outlives the runner.
class nvo_process {
public:
    /// Names a process that this runner has started, also after its end. 0 is none.
    using Handle = std::int64_t;
    /// The exit code of a process that still runs, and of one that uf_destroyprocess() ended.
    static constexpr int still_active = 259;

    Handle il_processid = 0;            ///< the process being watched; 0 once its end has been seen
    int il_interval = 250;              ///< milliseconds between two looks of uf_wait()
    int il_maxtime = 0;                 ///< seconds that uf_wait() waits at most
    bool ib_destroy_after_wait = false; ///< uf_wait() ends a process that outlasts them

    /// Starts a whole command line, without a shell. False when that fails, or the last process still runs.
    /// No console is opened for it, whatever `ab_showwindow` says: its own windows are the program's affair.
    bool uf_createprocess(const QString& appname, bool ab_showwindow);
    bool uf_isrunning();
    /// Waits for the process while windows go on working. Answers the milliseconds waited, or -1 when it ran on.
    std::int64_t uf_wait();
    /// False when there was no running process to end.
    bool uf_destroyprocess();
    /// The shown top-level window of this program that has the title, if any.
    static QWidget* uf_findwindow(const QString& as_windowname);

    /// Nothing for a handle that names no process.
    std::optional<int> getexitcodeprocess(Handle process);
    bool terminateprocess(Handle process, int exit_code);
    static void sleep(int milliseconds);

private:
    ChildProcess* child(Handle process) const;

    std::vector<std::unique_ptr<ChildProcess>> m_started;
};
