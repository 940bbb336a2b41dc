/*
 * Keeps one connection to a database file and runs statements on it. A run fetches a statement
 * from the cache or prepares it, binds the values, and lets a Cursor step through rows that go to
 * the sink one by one. Since the sink may itself use the connection, m_reading remembers the
 * cursor being handed over, and the next run or transaction command first reads it into memory.
 * open() has to come before statements and transactions.
 */
#include "platform/database/driver.h"
#include "platform/database/sqlite_values.h"

#include <QDir>
#include <QHash>
#include <QScopeGuard>

#include <sqlite3.h>

#include <deque>
#include <thread>

namespace {

using Prepared = std::shared_ptr<sqlite3_stmt>;

Outcome last_failure(sqlite3* database)
{
    Outcome outcome = Outcome::failure(QString::fromUtf8(sqlite3_errmsg(database)));
    const int code = sqlite3_extended_errcode(database);
    outcome.code = code == SQLITE_CONSTRAINT_NOTNULL ? Outcome::null_refused : code;
    return outcome;
}

/// Asks again at short, even intervals. SQLite's own lengthening ones let newcomers overtake whoever waits longest.
int wait_for_lock(void* /*unused*/, int attempts)
{
    constexpr std::chrono::milliseconds interval{2};
    // SQLite passes how often it has already asked for this lock, so `attempts` = 5 counts as 10
    // ms waited. The 0 makes the waiting call fail with SQLITE_BUSY.
    if (attempts * interval >= lock_patience)
        return 0;
    std::this_thread::sleep_for(interval);
    return 1;
}

/// The rows of a running statement.
class Cursor {
public:
    explicit Cursor(Prepared statement) : m_statement(std::move(statement)) {}
    ~Cursor() { release(); }
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    std::optional<Row> next()
    {
        // Rows read ahead come first, which keeps the order when read_to_end() cuts in halfway.
        // Once they are gone, step() finds no statement and ends the reading.
        if (m_read_ahead.empty())
            return step();
        Row row = std::move(m_read_ahead.front());
        m_read_ahead.pop_front();
        return row;
    }

    /// Reads the remaining rows into memory, which frees the statement and the snapshot that it reads from.
    void read_to_end()
    {
        while (auto row = step())
            m_read_ahead.push_back(std::move(*row));
    }

    const Outcome& outcome() const { return m_outcome; }

private:
    std::optional<Row> step()
    {
        if (!m_statement)
            return std::nullopt;
        const int result = sqlite3_step(m_statement.get());
        if (result == SQLITE_ROW)
            return current_row();
        // A failure ends the rows just as a normal end does, so the reader has to look at
        // outcome() afterwards.
        if (result != SQLITE_DONE)
            m_outcome = last_failure(sqlite3_db_handle(m_statement.get()));
        release();
        return std::nullopt;
    }

    Row current_row()
    {
        // The types are asked for after the first step, which prepares again if the tables have changed.
        if (m_types.empty()) {
            for (int column = 0; column < sqlite3_column_count(m_statement.get()); ++column)
                m_types.push_back(sqlite_column_type(m_statement.get(), column));
        }
        Row row;
        row.reserve(m_types.size());
        for (const ColumnType& type : m_types)
            row.push_back(read_sqlite_value(m_statement.get(), static_cast<int>(row.size()), type));
        return row;
    }

    // The reset makes a cached statement ready for its next use. The pointer is emptied too, so
    // the destructor's second call resets null, which SQLite ignores.
    void release() { sqlite3_reset(std::exchange(m_statement, nullptr).get()); }

    Prepared m_statement;
    std::vector<ColumnType> m_types;
    std::deque<Row> m_read_ahead;
    Outcome m_outcome;
};

class SqliteDriver final : public Driver {
public:
    Outcome open(const DatabaseAddress& address) override
    {
        const QString file = sqlite_file_of(address);
        sqlite3* handle = nullptr;
        // Without SQLITE_OPEN_CREATE a missing file is a failure and not a new, empty database.
        // SQLITE_OPEN_NOMUTEX drops SQLite's own locking, so two threads must not use the
        // connection at once.
        const int opened =
            sqlite3_open_v2(file.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        m_database.reset(handle, sqlite3_close_v2);
        Outcome outcome = opened == SQLITE_OK ? configure() : last_failure(handle);
        if (!outcome)
            outcome.error_text += ": " + QDir::toNativeSeparators(file);
        return outcome;
    }

    bool is_connected() const override { return true; }

    const Dialect& dialect() const override
    {
        static const Dialect dialect{"strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime')", "substr(", ", 1, 7)"};
        return dialect;
    }

    Outcome run(const Statement& statement, const Row& values, const RowSink& sink) override
    {
        finish_reading();
        const Prepared prepared = prepare(statement);
        if (!prepared)
            return last_failure(database());
        // `values` must follow the order of `statement.names`, as the markers do. SQLite refuses
        // to bind a running statement; finish_reading() has reset the interrupted one, which may
        // be this very statement from the cache.
        int position = 0;
        for (const Value& value : values) {
            if (bind_sqlite_value(prepared.get(), ++position, value) != SQLITE_OK)
                return last_failure(database());
        }

        Cursor cursor(prepared);
        std::int64_t rows_touched = 0;
        // A write is finished before its first row is handed out, so the count below covers the
        // whole statement. Without a `take` nothing else would step it.
        if (statement.writes || !sink.take)
            cursor.read_to_end();
        // Read before hand_over(), since `take` may write on the same connection. Statements such
        // as `create table` leave SQLite's counter at the previous change, so they report 0.
        if (statement.writes && statement.takes_values)
            rows_touched = sqlite3_changes64(database());
        if (sink.take)
            hand_over(cursor, *sink.take);
        for (int column = 0; sink.columns && column < sqlite3_column_count(prepared.get()); ++column) {
            sink.columns->push_back({QString::fromUtf8(sqlite3_column_name(prepared.get(), column)),
                                     sqlite_column_type(prepared.get(), column)});
        }

        Outcome outcome = cursor.outcome();
        outcome.rows_touched = outcome ? rows_touched : 0;
        return outcome;
    }

    // Takes the write lock at the start, where wait_for_lock() can wait. A transaction that began
    // by reading could be refused at its first write without waiting.
    Outcome begin() override { return command("begin immediate"); }
    /// The transaction already excludes every other writer.
    Outcome lock(const QString& /*key*/) override { return {}; }
    Outcome commit() override { return command("commit"); }
    void rollback() override { static_cast<void>(command("rollback")); }
    bool in_transaction() const override { return sqlite3_get_autocommit(database()) == 0; }

private:
    sqlite3* database() const { return m_database.get(); }

    Outcome configure()
    {
        sqlite3_busy_handler(database(), wait_for_lock, nullptr);
        // A misspelt "name" is an error, as on PostgreSQL, and not a text.
        sqlite3_db_config(database(), SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        if (install_exact_sum(database()) != SQLITE_OK)
            return last_failure(database());
        return command("pragma journal_mode = wal; pragma synchronous = full; pragma case_sensitive_like = on");
    }

    Outcome command(const char* sql)
    {
        finish_reading();
        return sqlite3_exec(database(), sql, nullptr, nullptr, nullptr) == SQLITE_OK ? Outcome()
                                                                                     : last_failure(database());
    }

    Prepared prepare(const Statement& statement)
    {
        if (Prepared known = m_prepared.value(statement.sql))
            return known;
        // Numbered markers let a repeated name share one value: `:a + :b + :a` becomes `?1 + ?2 +
        // ?1` with two values.
        QStringList markers;
        while (markers.size() < statement.names.size())
            markers << "?" + QString::number(markers.size() + 1);

        sqlite3_stmt* handle = nullptr;
        if (sqlite3_prepare_v3(database(), statement.text_with(markers).toUtf8().constData(), -1,
                               SQLITE_PREPARE_PERSISTENT, &handle, nullptr) != SQLITE_OK)
            return nullptr;
        Prepared prepared(handle, sqlite3_finalize);
        // A full cache is emptied as a whole. Statements in use survive through the shares held by
        // run() and its cursor.
        if (m_prepared.size() >= statement_cache_size)
            m_prepared.clear();
        if (statement.takes_values)
            m_prepared.insert(statement.sql, prepared);
        return prepared;
    }

    void hand_over(Cursor& cursor, const std::function<bool(Row&&)>& take)
    {
        // A run nested in `take` sets and clears m_reading for itself. By then this cursor has its
        // rows in memory and needs the pointer no more.
        m_reading = &cursor;
        // Also runs when `take` throws; m_reading would otherwise point at a cursor gone from the
        // stack of run().
        const auto forget = qScopeGuard([this] { m_reading = nullptr; });
        while (auto row = cursor.next()) {
            if (!take(std::move(*row)))
                break;
        }
    }

    /// When `take` uses the connection, the interrupted read must not meet the new writes, nor hold its old
    /// snapshot, on which SQLite refuses to begin a transaction.
    void finish_reading()
    {
        if (Cursor* cursor = std::exchange(m_reading, nullptr))
            cursor->read_to_end();
    }

    std::shared_ptr<sqlite3> m_database;
    QHash<QString, Prepared> m_prepared;
    Cursor* m_reading = nullptr;
};

} // namespace

std::shared_ptr<Driver> make_sqlite_driver()
{
    return std::make_shared<SqliteDriver>();
}

QString sqlite_file_of(const DatabaseAddress& address)
{
    return QDir::current().absoluteFilePath(address.database + ".sqlite3");
}
