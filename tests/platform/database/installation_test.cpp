/*
 * Tests how databases are created, found, opened and dropped, what a bad address leads to, and how
 * a schema script is applied. The tests start with the two open connections of the fixture, and
 * several point m_desk at another address by opening it again. Where SQLite and PostgreSQL differ,
 * a test asks is_local and skips or adds steps.
 */
#include "platform/database/database_fixture.h"

#include <QFile>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Installation = DatabaseFixture;

TEST_F(Installation, OnlyCreatingMakesADatabase)
{
    const DatabaseAddress address = TestDatabase::unused_address();
    // m_desk is still open on the fixture's database here. A failed open must leave it closed, not
    // connected to the earlier one.
    EXPECT_TRUE(m_desk.open(address).failed());
    EXPECT_FALSE(m_desk.is_open());
    EXPECT_EQ(Connection::find_database(address).status, Outcome::Status::no_row);

    ASSERT_TRUE(is_done(create_database(address)));
    EXPECT_TRUE(create_database(address).failed());
    EXPECT_TRUE(is_done(Connection::find_database(address)));

    EXPECT_TRUE(is_done(drop_database(address)));
    EXPECT_EQ(Connection::find_database(address).status, Outcome::Status::no_row);
}

TEST_F(Installation, BadAddressesFailWithOneLineThatHoldsNoPassword)
{
    QFile garbage("garbage.sqlite3");
    // The file stays open in this test, so flush is needed to bring the 4096 bytes to where
    // another reader finds them.
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly) && garbage.write(QByteArray(4096, 'x')) && garbage.flush());
    const DatabaseAddress good = m_database.address();
    std::vector<DatabaseAddress> addresses{
        {".", "garbage"}, {"127.0.0.1:1", "venue", "desk", "s3cret"}, {"a:b", "venue"}};
    // Only a server can turn down a login for its password, so this address is added for
    // PostgreSQL alone.
    if (!good.is_local())
        addresses.push_back({good.server, good.database, good.user, "s3cret"});
    for (const DatabaseAddress& address : addresses) {
        const QString text = m_desk.open(address).error_text;
        EXPECT_TRUE(!text.isEmpty() && !text.contains('\n') && !text.contains("s3cret")) << text.toStdString();
        EXPECT_TRUE(address.is_local() || Connection::find_database(address).failed());
    }

    // These names could break out of a quoted name or of the folder, and "host=a" could be read as
    // a connection setting.
    for (const QString name : {"", "a'b", "a\"b", "../a", "a\\b", "host=a", "a\n"})
        EXPECT_TRUE(create_database({good.server, name, good.user, good.password}).failed()) << name.toStdString();
    EXPECT_TRUE(is_valid_database_name("夜总会_2-b"));
}

TEST_F(Installation, AServerThatNeverAnswersFailsTheConnectionInsteadOfHoldingItUp)
{
    if (m_database.address().is_local())
        GTEST_SKIP() << "it needs no server, so the run on PostgreSQL tries it";
    // A socket that listens, so that the system takes connections for it, and that never reads or writes.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which lets the system choose a free one; getsockname then writes the
    // chosen port back into place.
    sockaddr_in place{};
    place.sin_family = AF_INET;
    place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof place;
    auto* address = reinterpret_cast<sockaddr*>(&place);
    // The system completes a connection to a listening socket even though nobody accepts it. The
    // client therefore gets through and then waits for a reply, which a closed port would not
    // bring about.
    ASSERT_TRUE(silent >= 0 && bind(silent, address, size) == 0 && listen(silent, 4) == 0 &&
                getsockname(silent, address, &size) == 0);
    const QString server = QString("127.0.0.1:%1").arg(ntohs(place.sin_port));
    const Outcome opened = m_desk.open({server, "venue", "desk", "s3cret"});
    EXPECT_TRUE(opened.failed());
    EXPECT_FALSE(m_desk.is_open());
    EXPECT_THAT(opened.error_text.toStdString(), testing::HasSubstr("timeout"));
    close(silent);
}

TEST_F(Installation, ALoginMadeAheadServesOnlyTheOpenOfItsOwnAddress)
{
    const DatabaseAddress address = m_database.address();
    const bool is_server = !address.is_local();
    DatabaseAddress elsewhere = address;
    elsewhere.database = is_server ? "postgres" : "elsewhere";
    // Counts the logins to the current database as the server sees them, m_desk and m_other
    // included.
    const auto sessions = [&] {
        return m_desk.select_row("select count(*) from pg_stat_activity where datname = current_database()")
            .value()
            .integer();
    };
    const std::int64_t before = is_server ? sessions() : 0;

    // The connections are kept so that their sessions stay counted: before + 1 after the first
    // round and before + 2 after the second. In the first round the login made ahead goes to
    // another database, so open must not take it over.
    std::vector<std::unique_ptr<Connection>> desks;
    for (const DatabaseAddress& ahead : {elsewhere, address}) {
        Connection::log_in_ahead(ahead);
        Connection& desk = *desks.emplace_back(std::make_unique<Connection>());
        ASSERT_TRUE(is_done(desk.open(address)));
        EXPECT_EQ(read(desk, "select count(*) from line"), "0"); // the table of this database, on this thread
        if (is_server) {                                         // no login was made beside the one taken over
            EXPECT_EQ(sessions(), before + std::ssize(desks));
        }
    }
}

TEST_F(Installation, ASchemaCanBeAppliedAgainAndIsUndoneWhole)
{
    // The default value holds a semicolon and a doubled quote, which must not split the statement.
    // The insert adds its row only to an empty table, so a second run changes nothing.
    const QString script = R"(
        create table if not exists unit (code varchar(2) primary key, name varchar(9) not null default 'a;b''c');
        create index if not exists unit_by_name on unit (name);
        create view if not exists named as select name from unit;
        insert into unit (code) select '01' where not exists (select 1 from unit); -- the first row
    )";
    // The script ends with a line break, so "nonsense" is not swallowed by the comment before it.
    // The statements ahead of it have already run, and the rollback has to undo them all.
    EXPECT_TRUE(apply_schema(m_desk, script + "nonsense").failed());
    m_desk.rollback();
    EXPECT_TRUE(m_desk.select_rows("select * from unit").failed());

    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(is_done(apply_schema(m_desk, script)));
        ASSERT_TRUE(is_done(m_desk.commit()));
    }
    // One row shows that the second run inserted nothing, and reading through m_other shows that
    // the work was committed.
    EXPECT_EQ(read(m_other, "select * from named"), "'a;b'c'");
    // SQLite by itself accepts null in a text primary key, so this holds it to the same refusal as
    // PostgreSQL.
    EXPECT_EQ(m_desk.execute("insert into unit (code) values (null)").code, Outcome::null_refused);
}

} // namespace
