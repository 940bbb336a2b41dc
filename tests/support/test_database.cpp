/*
 * Gives each test its own surroundings through objects whose constructors set something up and
 * whose destructors undo it: a working folder, a database, and a stretch of time without a server.
 * Setting up throws on failure, so a test does not go on without what it needs. Undoing does not
 * throw: a failed drop is ignored, and a server that stays down is reported as a test failure.
 */
#include "support/test_database.h"

#include "platform/database/installation.h"

#include <QDir>
#include <QProcess>
#include <QUuid>

#include <gtest/gtest.h>

#include <stdexcept>

TestFolder::TestFolder() : m_previous(QDir::currentPath())
{
    if (!m_folder.isValid() || !QDir::setCurrent(m_folder.path()))
        throw std::runtime_error("no working folder for the test: " + m_folder.errorString().toStdString());
}

TestFolder::~TestFolder()
{
    QDir::setCurrent(m_previous);
}

TestDatabase::TestDatabase() : m_address(unused_address())
{
    if (const Outcome created = create_database(m_address); !created)
        throw std::runtime_error("no database for the test: " + created.error_text.toStdString());
}

TestDatabase::~TestDatabase()
{
    static_cast<void>(drop_database(m_address));
}

DatabaseAddress TestDatabase::unused_address()
{
    DatabaseAddress address;
    // Id128 writes 32 hexadecimal digits without braces or hyphens, so the name has 37 characters
    // and needs no quoting in SQL.
    address.database = "test_" + QUuid::createUuid().toString(QUuid::Id128);

    const QString server = qEnvironmentVariable("VELMORA_TEST_SERVER", "sqlite");
    // The address starts out as the one for SQLite, and only PostgreSQL fills in a server and a
    // login.
    if (server == u"postgresql") {
        address.server = qEnvironmentVariable("PGHOST", "localhost") + ":" + qEnvironmentVariable("PGPORT", "5432");
        address.user = qEnvironmentVariable("PGUSER");
        address.password = qEnvironmentVariable("PGPASSWORD");
    } else if (server != u"sqlite") {
        throw std::runtime_error("VELMORA_TEST_SERVER must be sqlite or postgresql");
    }
    return address;
}

namespace {

/// Runs pg_ctlcluster on the cluster that scripts/with-postgresql starts for the tests.
bool control_test_server(const QString& action)
{
    return QProcess::execute("pg_ctlcluster", {qEnvironmentVariable("PGVERSION"), "regress", action}) == 0;
}

} // namespace

StoppedTestServer::StoppedTestServer()
{
    if (!control_test_server("stop")) // fast, which is the default
        throw std::runtime_error("the server of the tests did not stop");
}

StoppedTestServer::~StoppedTestServer()
{
    // Every later test needs it.
    if (!control_test_server("start"))
        ADD_FAILURE() << "the server of the tests did not start again";
}

void restart_test_server()
{
    // The constructor stops the server, and the end of this scope starts it again.
    const StoppedTestServer stopped;
}
