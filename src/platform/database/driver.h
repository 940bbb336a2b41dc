#pragma once

#include "platform/database/connection.h"
#include "platform/database/statement.h"

#include <chrono>

class QThread;

/// How long a statement waits for another workstation's transaction before it fails.
inline constexpr std::chrono::seconds lock_patience{15};
/// How many prepared statements a connection keeps; more than the program has, so only typed SQL exceeds it.
inline constexpr int statement_cache_size = 500;

/// Where the answer to a statement goes. Either part may be left out.
struct RowSink {
    const std::function<bool(Row&&)>* take = nullptr;
    std::vector<ResultColumn>* columns = nullptr;
};

/// What a Connection needs of one kind of server. Only this layer sees it.
class Driver {
public:
    Driver() = default;
    virtual ~Driver() = default;
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    virtual Outcome open(const DatabaseAddress& address) = 0;
    /// Lets `thread` use the connection from now on. Called in the thread that opened it.
    virtual void hand_to(QThread& /*thread*/) {}
    virtual bool is_connected() const = 0;
    virtual const Dialect& dialect() const = 0;

    /// Runs the statement, inside the transaction if there is one. A failure undoes only this statement.
    virtual Outcome run(const Statement& statement, const Row& values, const RowSink& sink) = 0;

    virtual Outcome begin() = 0;
    /// Inside the transaction: waits for `key` and holds it.
    virtual Outcome lock(const QString& key) = 0;
    virtual Outcome commit() = 0;
    virtual void rollback() = 0;
    /// False also when the server has given up the transaction by itself.
    virtual bool in_transaction() const = 0;
};

std::shared_ptr<Driver> make_sqlite_driver();
std::shared_ptr<Driver> make_postgresql_driver();
std::shared_ptr<Driver> make_odbc_driver();

/// Closes the login that a check for a database or Connection::log_in_ahead() has left to the next
/// Connection::open(), so that the database can be dropped.
void forget_spare_login();

/// Where a PostgreSQL server listens.
struct Endpoint {
    QString host;
    QString port; ///< empty for the usual one
};
Result<Endpoint, Outcome> endpoint_of(const DatabaseAddress& address);

/// The file of a local database, in the working folder.
QString sqlite_file_of(const DatabaseAddress& address);
