/*
 * Starts workstation processes on a fresh database, kills and replaces some at random while they
 * work, and then holds the books against what the processes wrote in their journals. The storm
 * sees their progress only through the tally, which moves on when it catches up. A server restart,
 * if a command for it is given, comes once and half way, and adds a second duty: each desk that
 * lived through it has to save a line afterwards. The order is fixed: prepare the database, blow,
 * judge.
 */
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

// With a chance of 1 in 10 on each tick of 10 ms, there are at most about ten kills a second;
// starting processes and reading the journal stretch the ticks.
constexpr int tick_milliseconds = 10;
constexpr int ticks_per_kill = 10; ///< on average

void require(const Outcome& outcome)
{
    if (!outcome)
        throw std::runtime_error(outcome.error_text.toStdString());
}

class Storm {
public:
    // The desks and the dice read m_plan, as the parameter has been moved from by then. This works
    // because m_plan is declared before them.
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
        while (is_owed_work() && !m_clock.hasExpired(m_plan.seconds * 1000LL)) {
            QThread::msleep(tick_milliseconds);
            if (m_tally.bills() < m_plan.bills && m_dice.bounded(ticks_per_kill) == 0) {
                QProcess& victim = m_desks[m_dice.bounded(m_plan.workstations)];
                // The replacement gets a new serial number and a new login, so it can prove
                // nothing about the restart. If the old serial stayed in the set, the storm would
                // wait for a line from a dead process until the time ran out.
                m_through_restart.remove(serial_of(victim));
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
        // Only now, with the desks dead, can no further entry follow. Without this reading the
        // books would hold work from the last tick that the tally does not know.
        m_tally.catch_up();
    }

    bool judge()
    {
        // Read before the books are checked, so that the check does not lower the rate of bills.
        const double seconds = double(m_clock.elapsed()) / 1000;
        Connection connection;
        require(connection.open(m_database.address()));
        QStringList violations = m_crashes + book_violations(connection, m_tally.acknowledged);
        for (const QString& serial : silent_since_restart())
            violations << "workstation " + serial + " saved nothing after the server restart";
        // Prints 20 violations at most, while the figure in the summary counts all of them.
        for (const QString& violation : violations.mid(0, 20))
            std::printf("  %s\n", qUtf8Printable(violation));
        std::printf("%s, seed %u: %d workstations, %d bills (%.0f a second), %d checkouts, %zu settlements, %d kills,"
                    " %d server restarts, %d refusals, %lld violations\n",
                    m_database.address().is_local() ? "SQLite" : "PostgreSQL", m_plan.seed, m_plan.workstations,
                    m_tally.bills(), m_tally.bills() / seconds, m_tally.checkouts,
                    m_tally.acknowledged.settlements.size(), m_kills, int(m_has_restarted), m_tally.refusals,
                    violations.size());

        // Books without a checkout or a settlement could balance and yet show nothing about
        // either, so the storm fails without at least one of each.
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
        // The serial number goes up with every start, replacements included: four desks begin as 1
        // to 4, and the first replacement is 5.
        desk.start(QCoreApplication::applicationFilePath(),
                   {"--seed", QString::number(m_plan.seed), "--workstation", QString::number(++m_started), "--database",
                    m_database.address().database});
    }

    /// The bills, and after the restart a line from each workstation that has lived through it: its connection logs
    /// in again by itself. No workstation is killed meanwhile, or that could pass by chance.
    bool is_owed_work() const { return m_tally.bills() < m_plan.bills || !silent_since_restart().isEmpty(); }

    QStringList silent_since_restart() const
    {
        QStringList silent;
        for (const QString& serial : m_through_restart) {
            if (!m_tally.savers.contains(serial))
                silent << serial;
        }
        return silent;
    }

    static QString serial_of(const QProcess& desk)
    {
        // The process object keeps the arguments that start() gave it, so they also tell which
        // serial a desk has now.
        const QStringList arguments = desk.arguments();
        return arguments.value(arguments.indexOf("--workstation") + 1);
    }

    void kill(QProcess& desk)
    {
        // A cashier does not stop while the storm lives, unless an exception ends it, so a desk
        // found dead here counts as a crash. The wait of 0 ms lets Qt notice a fresh exit; the
        // state catches one that it had noticed before.
        if (desk.waitForFinished(0) || desk.state() == QProcess::NotRunning)
            m_crashes << "workstation ended by itself: " + desk.arguments().join(' ');
        desk.kill();
        // The same object is started again right after this, which needs the old process to be
        // gone.
        desk.waitForFinished();
    }

    void restart_server_once()
    {
        // The test for an empty command comes first, so the flag stays false and the summary
        // reports 0 restarts when none was asked for.
        if (m_plan.restart_command.isEmpty() || std::exchange(m_has_restarted, true))
            return;
        if (QProcess::execute("sh", {"-c", m_plan.restart_command}) != 0)
            throw std::runtime_error("the server could not be restarted");
        // The workstations go on until the server stops, and half of the bills are owed after it is back.
        // Those that live through it must do their share by their own connection, which logs in again.
        m_tally.catch_up();
        // With 5000 bills planned and 2700 told by now, the new target is 2700 + 2500 = 5200.
        m_plan.bills = m_tally.bills() + m_plan.bills / 2;
        // Cleared after catching up, so that lines read up to here do not count as proof that a
        // desk has logged in again.
        m_tally.savers.clear();
        for (const QProcess& desk : m_desks)
            m_through_restart.insert(serial_of(desk));
    }

    StormPlan m_plan;
    TestFolder m_folder;
    TestDatabase m_database;
    Tally m_tally;
    std::vector<QProcess> m_desks;
    QRandomGenerator m_dice;
    QElapsedTimer m_clock;
    QStringList m_crashes;
    QSet<QString> m_through_restart; ///< the serial numbers of the workstations that have run since the restart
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
