#include "platform/system/child_process.h"

#include <QProcess>

#include <unordered_set>

namespace {

/// The processes whose owners have ended while their programs run on. Held here until each program ends, so that
/// one still running when we exit is ours to the last, not an object that nobody reaches.
std::unordered_set<QProcess*>& orphans()
{
    // Never destroyed: the programs may outlast every static object of ours.
    static auto& running = *new std::unordered_set<QProcess*>; // NOLINT(cppcoreguidelines-owning-memory)
    return running;
}

} // namespace

ChildProcess::ChildProcess() : m_process(std::make_unique<QProcess>()) {}

std::unique_ptr<ChildProcess> ChildProcess::start(const QString& command_line)
{
    QStringList words = QProcess::splitCommand(command_line);
    if (words.isEmpty())
        return nullptr;
    const QString program = words.takeFirst();
    std::unique_ptr<ChildProcess> child(new ChildProcess);
    // A pipe to us would stall the child when full, and break when we end.
    child->m_process->setProcessChannelMode(QProcess::ForwardedChannels);
    child->m_process->setStandardInputFile(QProcess::nullDevice());
    child->m_process->start(program, words);
    return child->m_process->waitForStarted() ? std::move(child) : nullptr;
}

ChildProcess::~ChildProcess()
{
    if (exit_code())
        return;
    // Destroying a QProcess kills its program, so it is left to free itself when that ends.
    QProcess* running = m_process.release();
    orphans().insert(running);
    QObject::connect(running, &QProcess::finished, running, [running] {
        orphans().erase(running);
        running->deleteLater();
    });
}

std::optional<int> ChildProcess::exit_code()
{
    if (m_process->state() != QProcess::NotRunning && !m_process->waitForFinished(0))
        return std::nullopt;
    return m_process->exitStatus() == QProcess::NormalExit ? m_process->exitCode() : m_code_when_killed;
}

bool ChildProcess::kill(int code)
{
    if (exit_code())
        return false;
    m_code_when_killed = code;
    m_process->kill();
    return m_process->waitForFinished(3000);
}
