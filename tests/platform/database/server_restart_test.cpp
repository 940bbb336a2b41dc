#include "platform/database/database_fixture.h"

namespace {

/// A connection through a real restart of its PostgreSQL server.
class DatabaseServerRestart : public ServerRestart<DatabaseFixture> {
protected:
    /// Who the connection is on the server, and what it set there when it logged in.
    static QString session_of(Connection& connection)
    {
        return read(connection, "select current_user, current_database(), current_setting('lock_timeout'),"
                                " current_setting('tcp_keepalives_idle'), current_setting('application_name')");
    }

    static Value process_of(Connection& connection) { return connection.select_row("select pg_backend_pid()").value(); }
};

TEST_F(DatabaseServerRestart, TheFirstStepAfterItLogsInAgainAsBeforeAndGoesThroughUnlessItRanAlone)
{
    const QString session = session_of(m_desk);
    const Value process = process_of(m_desk);
    restart_test_server();
    EXPECT_EQ(read(m_desk, "select 1"), "1");
    EXPECT_NE(process_of(m_desk), process);
    EXPECT_EQ(session_of(m_desk), session);

    // A write alone may have been kept when the loss cut it, so it is not sent again.
    const struct {
        const char* step;
        std::function<Outcome()> run;
        bool goes_through;
    } steps[] = {
        {"a write that begins a transaction", [&] { return add_line(m_desk, 1); }, true},
        {"a lock", [&] { return m_desk.lock("numbers"); }, true},
        {"a write alone", [&] { return m_desk.execute_alone("insert into line (id) values (3)"); }, false},
    };
    for (const auto& [step, run, goes_through] : steps) {
        restart_test_server();
        EXPECT_EQ(run().failed(), !goes_through) << step;
        EXPECT_TRUE(m_desk.commit()) << step;
        EXPECT_TRUE(is_done(m_desk.select_row("select 1"))) << step;
    }
    EXPECT_EQ(stored_ids(m_other), "1");
}

TEST_F(DatabaseServerRestart, WhileTheServerIsDownEveryStepFailsAndTheNextOneAfterGoesThrough)
{
    {
        const StoppedTestServer stopped;
        EXPECT_EQ(m_desk.select_rows("select 1").error_text, "与数据库服务器的连接已断开");
        EXPECT_TRUE(add_line(m_desk, 1).failed());
        EXPECT_TRUE(m_desk.lock("numbers").failed());
        EXPECT_FALSE(m_desk.in_transaction());
    }

    EXPECT_TRUE(is_done(m_desk.lock("numbers")));
    ASSERT_TRUE(add_line(m_desk, 2) && m_desk.commit());
    EXPECT_EQ(stored_ids(m_desk), "2");
}

TEST_F(DatabaseServerRestart, OnceItIsFoundAwayEachCommandAsksItOnceAndTypingNever)
{
    using Asked = std::pair<bool, bool>; // a step asked the server, and one was refused without asking it
    const auto step = [&](Connection::Action action, int steps) {
        Connection::begin_action(action);
        for (int count = 0; count < steps; ++count)
            EXPECT_EQ(m_desk.select_rows("select 1").error_text, Connection::lost_server_text);
        return Asked{Connection::absence_in_action().asked, Connection::absence_in_action().refused};
    };
    using enum Connection::Action;
    {
        const StoppedTestServer stopped;
        EXPECT_EQ(step(typing, 3), (Asked{true, true})); // not yet known away: the first step asks
        EXPECT_EQ(step(typing, 2), (Asked{false, true}));
        EXPECT_EQ(step(command, 3), (Asked{true, true}));
        EXPECT_TRUE(add_line(m_desk, 1).failed());
        EXPECT_TRUE(m_desk.finds_server_away());
    }
    EXPECT_EQ(step(typing, 1), (Asked{false, true})); // nobody has asked since it came back
    Connection::begin_action(command);
    EXPECT_TRUE(is_done(m_desk.select_row("select 1")));
    EXPECT_FALSE(m_desk.finds_server_away());
    Connection::begin_action(typing);
    EXPECT_TRUE(is_done(m_desk.select_row("select 1")));
    Connection::end_actions();
}

TEST_F(DatabaseServerRestart, ATransactionThatItCutIsKeptNeitherWholeNorInPart)
{
    ASSERT_TRUE(is_done(add_line(m_desk, 1)));
    restart_test_server();

    // Each step fails until the transaction is given up, however soon the server is back.
    EXPECT_TRUE(add_line(m_desk, 2).failed());
    EXPECT_TRUE(m_desk.select_rows("select 1").failed());
    EXPECT_TRUE(add_line(m_desk, 3).failed());
    EXPECT_TRUE(m_desk.commit().failed());
    EXPECT_FALSE(m_desk.in_transaction());
    EXPECT_EQ(stored_ids(m_other), "");

    ASSERT_TRUE(add_line(m_desk, 4) && m_desk.commit());
    EXPECT_EQ(stored_ids(m_other), "4");
}

} // namespace
