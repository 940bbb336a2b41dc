#pragma once

#include "platform/database/connection.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

/// A fresh, empty working folder that is the current one for as long as this object lives.
class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    QString path() const { return m_folder.path(); }

private:
    QString m_previous;
    QTemporaryDir m_folder;
};

/// A fresh, empty database, dropped afterwards. The environment variable VELMORA_TEST_SERVER chooses the server:
/// "sqlite", the default, or "postgresql", which is reached by PGHOST, PGPORT, PGUSER and PGPASSWORD.
/// A SQLite file lies in the current folder, so a TestFolder comes first. Throws when it cannot be made.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    /// An address on the chosen server at which there is no database yet.
    static DatabaseAddress unused_address();

    const DatabaseAddress& address() const { return m_address; }

private:
    DatabaseAddress m_address;
};

/// Keeps the PostgreSQL server of the tests stopped while it lives. It stops the server as an administrator would, in
/// the fast way that ends every session. All suites share that server, so only a suite whose name ends in
/// "ServerRestart" may do so: it runs alone. Throws when the server does not stop.
class StoppedTestServer {
public:
    StoppedTestServer();
    ~StoppedTestServer();
    StoppedTestServer(const StoppedTestServer&) = delete;
    StoppedTestServer& operator=(const StoppedTestServer&) = delete;
};

/// Stops the server of the tests and starts it again, as a StoppedTestServer does.
void restart_test_server();

/// The base of a suite named "…ServerRestart", which stops the PostgreSQL server: on SQLite, which has none, its tests
/// are skipped; otherwise it is set up as `Suite` is.
template<class Suite>
class ServerRestart : public Suite {
protected:
    void SetUp() override
    {
        if (TestDatabase::unused_address().is_local())
            GTEST_SKIP() << "SQLite has no server to stop";
        Suite::SetUp();
    }
};
