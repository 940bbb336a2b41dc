/*
 * Tests when writes become visible, what a failure undoes and how connections work side by side.
 * As a rule m_desk writes and m_other, which sees only what is committed, shows what was really
 * kept. The first write begins a transaction by itself, and a commit, a rollback or a close ends
 * it. Some tests bring about a loss on purpose, through the intercept hook, a deferred rule or a
 * session ended by the server, and then check that the connection can be used again.
 */
#include "platform/database/database_fixture.h"

#include <QThread>

#include <future>

namespace {

using Transactions = DatabaseFixture;

TEST_F(Transactions, WritesAreSeenAfterTheCommitAndGoneAfterARollbackOrClose)
{
    EXPECT_EQ(stored_ids(m_desk), "");
    EXPECT_FALSE(m_desk.in_transaction());
    ASSERT_TRUE(is_done(add_line(m_desk, 1)));
    EXPECT_TRUE(m_desk.in_transaction());
    EXPECT_EQ(stored_ids(m_other), "");
    ASSERT_TRUE(is_done(m_desk.commit()));

    ASSERT_TRUE(is_done(add_line(m_desk, 2)));
    EXPECT_TRUE(m_desk.execute_alone("insert into line (id) values (3)").failed());
    m_desk.rollback();
    ASSERT_TRUE(is_done(m_desk.execute_alone("insert into line (id) values (4)")));
    EXPECT_EQ(read(m_desk, "insert into line (id) values (5) returning id"), "5");
    m_desk.close();

    EXPECT_EQ(stored_ids(m_other), "1; 4");
    EXPECT_TRUE(add_line(m_desk, 6).failed());
}

TEST_F(Transactions, AFailedStatementUndoesOnlyItself)
{
    // The first statement adds 100 before it meets the existing 1, so 100 must vanish with it. The
    // pair of statements must be refused as a whole, or its delete would empty the table.
    const QStringList failing{"insert into line (id) values (100), (1)",
                              "select nothing from nowhere",
                              "select \"nothing\" from line",
                              "delete from line where id = :missing",
                              "select 1; delete from line",
                              "select 'unfinished",
                              "commit",
                              ""};
    int id = 0;
    for (const QString& sql : failing) {
        // One good insert goes before each of the eight failures, so the commit must keep exactly
        // the ids 1 to 8.
        ASSERT_TRUE(is_done(add_line(m_desk, ++id)));
        const Outcome outcome = m_desk.execute(sql);
        EXPECT_TRUE(outcome.failed() && outcome.code != 0 && !outcome.error_text.isEmpty()) << sql.toStdString();
        EXPECT_EQ(outcome.statement, sql);
    }
    EXPECT_EQ(stored_ids(m_other), "");
    ASSERT_TRUE(is_done(m_desk.commit()));
    EXPECT_EQ(stored_ids(m_other), "1; 2; 3; 4; 5; 6; 7; 8");

    EXPECT_TRUE(add_line(m_desk, 1).failed());
    // The insert that failed was the first of its transaction, so no transaction may stay open
    // behind it.
    EXPECT_FALSE(m_desk.in_transaction());
}

TEST_F(Transactions, AFailedCommitKeepsNothingAndTheNextTryWorks)
{
    ASSERT_TRUE(is_done(add_line(m_desk, 1)));
    // The hook sees each statement, and a text that it returns becomes the failure. Only the
    // commit is stopped here; nullopt lets the others through.
    m_desk.intercept = [](const QString& sql) {
        return sql == "COMMIT" ? std::optional<QString>("full") : std::nullopt;
    };
    EXPECT_EQ(m_desk.commit().error_text, "full");
    m_desk.intercept = {};
    // m_desk would still see its own line if the failed commit had left the transaction open.
    EXPECT_EQ(stored_ids(m_desk), "");

    // A deferred rule makes the server itself refuse the commit.
    if (m_database.address().is_local()) {
        ASSERT_TRUE(is_done(m_desk.execute_alone("pragma foreign_keys = on")));
    }
    ASSERT_TRUE(
        is_done(m_desk.execute_alone("create table part (id int references line deferrable initially deferred)")));
    // No line has the id 9, but the deferred rule is checked only at the commit, so this insert
    // still succeeds.
    ASSERT_TRUE(add_line(m_desk, 2) && m_desk.execute("insert into part values (9)"));
    EXPECT_TRUE(m_desk.commit().failed());
    EXPECT_FALSE(m_desk.in_transaction());

    ASSERT_TRUE(add_line(m_desk, 3) && m_desk.commit());
    EXPECT_EQ(stored_ids(m_other), "3");
}

TEST_F(Transactions, OneThatTheServerGaveUpNeitherGoesOnNorCommits)
{
    ASSERT_TRUE(is_done(add_line(m_desk, 1)));
    if (m_database.address().is_local()) {
        EXPECT_TRUE(m_desk.execute("insert or rollback into line (id) values (1)").failed());
    } else {
        const Value process = m_desk.select_row("select pg_backend_pid()").value();
        // The second argument lets the server wait up to 10000 milliseconds for the session to
        // end, so the next step does not reach it while it is still alive.
        ASSERT_TRUE(is_done(m_other.select_row("select pg_terminate_backend(:id, 10000)", {{"id", process}})));
    }
    EXPECT_TRUE(add_line(m_desk, 2).failed());
    EXPECT_TRUE(add_line(m_desk, 3).failed());
    EXPECT_TRUE(m_desk.commit().failed());

    // The server is still there, so the next statement logs in again by itself.
    ASSERT_TRUE(add_line(m_desk, 4) && m_desk.commit());
    EXPECT_EQ(stored_ids(m_other), "4");
}

TEST_F(Transactions, AReaderBlocksNoWriterAndMayUseItsConnectionMeanwhile)
{
    ASSERT_TRUE(add_line(m_desk, 1) && add_line(m_desk, 2) && m_desk.commit());
    Row seen;
    const Outcome outcome = m_desk.select_each("select id from line order by id", {}, [&](Row&& row) {
        seen.push_back(row[0]);
        EXPECT_TRUE(add_line(m_other, row[0].integer() + 10) && m_other.commit());
        EXPECT_TRUE(add_line(m_desk, row[0].integer() + 20) && m_desk.commit());
        EXPECT_EQ(stored_ids(m_desk), stored_ids(m_other));
        return seen.size() < 5;
    });
    EXPECT_TRUE(is_done(outcome));
    EXPECT_EQ(seen, (Row{1, 2}));

    int rows = 0;
    EXPECT_TRUE(is_done(m_desk.select_each("select id from line", {}, [&](Row&&) {
        // Six lines are stored by now. The rows must keep coming after the connection is closed,
        // until the callback returns false at the third, and stopping that way counts as done.
        m_desk.close();
        return ++rows < 3;
    })));
    EXPECT_EQ(rows, 3);
}

TEST_F(Transactions, ALockLetsWorkstationsTakeNumbersInTurn)
{
    // Each run opens a connection of its own and copies the address, because two threads run this
    // at once.
    const auto take_numbers = [address = m_database.address()] {
        Connection connection;
        bool sound = !connection.open(address).failed();
        for (int turn = 0; sound && turn < 25; ++turn) {
            // The failure in between must not give the lock up.
            sound = connection.lock("numbers") && !connection.execute("select nothing") &&
                    add_line(connection, connection.select_row("select max(id) from line").value().integer() + 1) &&
                    connection.commit();
        }
        return sound;
    };
    // The second workstation starts first on its own thread, so the two overlap. Two times 25
    // turns without a gap or a repeat give 50 lines and a highest id of 50.
    auto second = std::async(std::launch::async, take_numbers);
    EXPECT_TRUE(take_numbers());
    EXPECT_TRUE(second.get());
    EXPECT_EQ(read(m_desk, "select count(*), max(id) from line"), "50 50");
}

TEST_F(Transactions, TheClockAdvancesInsideOne)
{
    // PostgreSQL's now() stands still within a transaction, so a clock built on it would give the
    // same time before and after the pause.
    ASSERT_TRUE(is_done(m_desk.execute("insert into line (id, at) values (1, server_now())")));
    const Value written = m_desk.select_row("select at from line").value();
    QThread::msleep(5);
    const Value later = m_desk.now().value();
    EXPECT_EQ(later.kind(), Value::Kind::time);
    EXPECT_LT(written, later);
    // The time that was read back must equal the stored one, so server_now() may not store finer
    // parts than a value can hold.
    EXPECT_EQ(read(m_desk, "select id from line where at = :at", {{"at", written}}), "1");
}

} // namespace
