#include "basic/services/nvo_process.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>

bool nvo_process::uf_createprocess(const QString& appname, bool /*ab_showwindow*/)
{
    if (uf_isrunning())
        return false;
    std::unique_ptr<ChildProcess> started = ChildProcess::start(appname);
    if (!started)
        return false;
    m_started.push_back(std::move(started));
    il_processid = std::ssize(m_started);
    return true;
}

bool nvo_process::uf_isrunning()
{
    if (getexitcodeprocess(il_processid).value_or(still_active) != still_active)
        il_processid = 0;
    return il_processid != 0;
}

std::int64_t nvo_process::uf_wait()
{
    QElapsedTimer waited;
    waited.start();
    while (uf_isrunning() && waited.elapsed() < std::int64_t{il_maxtime} * 1000) {
        sleep(il_interval);
        QApplication::processEvents();
    }
    if (!uf_isrunning())
        return waited.elapsed();
    if (ib_destroy_after_wait)
        uf_destroyprocess();
    return -1;
}

bool nvo_process::uf_destroyprocess()
{
    if (!terminateprocess(il_processid, still_active))
        return false;
    il_processid = 0;
    return true;
}

QWidget* nvo_process::uf_findwindow(const QString& as_windowname)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == as_windowname)
            return window;
    }
    return nullptr;
}

std::optional<int> nvo_process::getexitcodeprocess(Handle process)
{
    ChildProcess* found = child(process);
    return found ? std::optional(found->exit_code().value_or(still_active)) : std::nullopt;
}

bool nvo_process::terminateprocess(Handle process, int exit_code)
{
    ChildProcess* found = child(process);
    return found && found->kill(exit_code);
}

void nvo_process::sleep(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(std::max(milliseconds, 0)));
}

ChildProcess* nvo_process::child(Handle process) const
{
    return process >= 1 && process <= std::ssize(m_started) ? m_started[process - 1].get() : nullptr;
}
