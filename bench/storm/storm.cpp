#include "bench/storm/storm.h"

#include "basic/installation/installation.h"
#include "bench/storm/journal.h"
#include "support/test_database.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <cstdio>

namespace {

constexpr int tick_milliseconds = 10;
constexpr int ticks_per_kill = 10; ///< on average

void require(const Outcome& outcome)
{
    if (!outcome)
        throw std::runtime_error(outcome.error_text.toStdString());
}

class Storm {
public:
    explicit Storm(StormPlan plan) : m_plan(std::move(plan)), m_desks(m_plan.workstations), m_dice(m_plan.seed)
    {
        Connection connection;
        require(connection.open(m_database.address()));
        require(install_schema(connection, "宾馆"));
        require(load_sample(connection));
    }

    void blow()
    {
        m_clock.start();
        for (QProcess& desk : m_desks)
            start(desk);
        while (m_tally.bills() < m_plan.bills && !m_clock.hasExpired(m_plan.seconds * 1000LL)) {
            QThread::msleep(tick_milliseconds);
            if (m_dice.bounded(ticks_per_kill) == 0) {
                QProcess& victim = m_desks[m_dice.bounded(m_plan.workstations)];
                kill(victim);
                start(victim);
                ++m_kills;
            }
            if (m_tally.bills() >= m_plan.bills / 2)
                restart_server_once();
            m_tally.catch_up();
        }
        for (QProcess& desk : m_desks)
            kill(desk);
        m_tally.catch_up();
    }

    bool judge()
    {
        const double seconds = double(m_clock.elapsed()) / 1000;
        Connection connection;
        require(connection.open(m_database.address()));
        const QStringList violations = m_crashes + book_violations(connection, m_tally.acknowledged);
        for (const QString& violation : violations.mid(0, 20))
            std::printf("  %s\n", qUtf8Printable(violation));
        std::printf("%s, seed %u: %d workstations, %d bills (%.0f a second), %d checkouts, %zu settlements, %d kills,"
                    " %d server restarts, %d refusals, %lld violations\n",
                    m_database.address().is_local() ? "SQLite" : "PostgreSQL", m_plan.seed, m_plan.workstations,
                    m_tally.bills(), m_tally.bills() / seconds, m_tally.checkouts,
                    m_tally.acknowledged.settlements.size(), m_kills, int(m_has_restarted), m_tally.refusals,
                    violations.size());

        const bool has_done_the_work =
            m_tally.bills() >= m_plan.bills && m_tally.checkouts > 0 && !m_tally.acknowledged.settlements.empty();
        if (!has_done_the_work)
            std::printf("  the workstations did not get their work done in %d seconds\n", m_plan.seconds);
        return has_done_the_work && violations.isEmpty();
    }

private:
    void start(QProcess& desk)
    {
        desk.setProcessChannelMode(QProcess::ForwardedChannels);
        desk.start(QCoreApplication::applicationFilePath(),
                   {"--seed", QString::number(m_plan.seed), "--workstation", QString::number(++m_started), "--database",
                    m_database.address().database});
    }

    void kill(QProcess& desk)
    {
        if (desk.waitForFinished(0) || desk.state() == QProcess::NotRunning)
            m_crashes << "workstation ended by itself: " + desk.arguments().join(' ');
        desk.kill();
        desk.waitForFinished();
    }

    void restart_server_once()
    {
        if (m_plan.restart_command.isEmpty() || std::exchange(m_has_restarted, true))
            return;
        if (QProcess::execute("sh", {"-c", m_plan.restart_command}) != 0)
            throw std::runtime_error("the server could not be restarted");
        // The workstations go on until the server stops, and half of the bills are owed after it is back.
        m_tally.catch_up();
        m_plan.bills = m_tally.bills() + m_plan.bills / 2;
    }

    StormPlan m_plan;
    TestFolder m_folder;
    TestDatabase m_database;
    Tally m_tally;
    std::vector<QProcess> m_desks;
    QRandomGenerator m_dice;
    QElapsedTimer m_clock;
    QStringList m_crashes;
    int m_started = 0;
    int m_kills = 0;
    bool m_has_restarted = false;
};

} // namespace

bool run_storm(const StormPlan& plan)
{
    Storm storm(plan);
    storm.blow();
    return storm.judge();
}
