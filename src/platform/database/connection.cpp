#include "platform/database/connection.h"

#include "platform/database/driver.h"
#include "platform/database/installation.h"
#include "platform/database/odbc.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QThread>

#include <future>

namespace {

std::shared_ptr<Driver> driver_for(const DatabaseAddress& address)
{
    if (address.server == odbc_server)
        return make_odbc_driver();
    return address.is_local() ? make_sqlite_driver() : make_postgresql_driver();
}

Outcome about(Outcome outcome, const QString& sql)
{
    if (outcome.failed())
        outcome.statement = sql;
    return outcome;
}

std::function<bool(Row&&)> collect_into(std::vector<Row>& rows)
{
    return [&rows](Row&& row) {
        rows.push_back(std::move(row));
        return true;
    };
}

/// A login made before the open() that wants it, and kept for that open(): by find_database(), which checks for the
/// database at start, or by log_in_ahead(). On PostgreSQL each login starts a server process and checks the password,
/// which together cost as much as drawing the first window.
struct SpareLogin {
    /// Long enough for the open() right after the check, too short to hand over a login that the server has lost.
    static constexpr qint64 life_milliseconds = 2000;

    struct Login {
        std::shared_ptr<Driver> driver;
        QElapsedTimer age;
    };

    DatabaseAddress address;
    Login login;
    std::future<Login> coming; ///< the login that another thread is making

    std::shared_ptr<Driver> take(const DatabaseAddress& wanted)
    {
        arrive();
        Login taken = std::exchange(login, {});
        return taken.driver && address == wanted && taken.age.isValid() && taken.age.elapsed() < life_milliseconds &&
                       taken.driver->is_connected()
                   ? taken.driver
                   : nullptr;
    }

    /// Waits for the login on its way, if there is one.
    void arrive()
    {
        if (coming.valid())
            login = coming.get();
    }

    void forget()
    {
        arrive();
        login = {};
    }
};

/// Closed with the application, while Qt's list of connections still stands; never destroyed after it.
SpareLogin& spare_login()
{
    static SpareLogin& spare = []() -> SpareLogin& {
        qAddPostRoutine(forget_spare_login);
        return *new SpareLogin; // NOLINT(cppcoreguidelines-owning-memory)
    }();
    return spare;
}

/// The cashier's actions as the windows count them; none without windows.
struct Actions {
    std::uint64_t number = 0; ///< 0 until the first
    Connection::Action kind = Connection::Action::command;
    Connection::Absence absence;
};

Actions& actions()
{
    static Actions counted;
    return counted;
}

} // namespace

const QString Connection::lost_server_text = QStringLiteral("与数据库服务器的连接已断开");

void Connection::begin_action(Action action)
{
    Actions& counted = actions();
    ++counted.number;
    counted.kind = action;
    counted.absence = {};
}

void Connection::end_actions()
{
    actions() = {};
}

Connection::Absence& Connection::absence_in_action()
{
    return actions().absence;
}

void forget_spare_login()
{
    spare_login().forget();
}

struct Connection::State {
    enum class Scope { transaction, alone };

    explicit State(const Connection& connection) : owner(connection) {}

    const Connection& owner;
    DatabaseAddress address;
    std::shared_ptr<Driver> driver; ///< shared with a running read, whose `take` may close the connection
    QHash<QString, std::shared_ptr<const Statement>> statements;
    bool in_transaction = false; ///< as the caller sees it: until commit() or rollback(), whatever the server did
    bool server_away = false;    ///< a step found the server lost and could not log in again; none reached it since
    std::uint64_t asked_in_action = 0; ///< the action in which a step last asked the server and found it away

    bool has_lost_server() const { return driver && !driver->is_connected(); }

    /// While the server is away it is asked once per command, and never while the cashier only types.
    bool may_ask_server() const
    {
        const Actions& counted = actions();
        return !server_away || counted.number == 0 ||
               (counted.kind == Action::command && asked_in_action != counted.number);
    }

    void find_server_away()
    {
        server_away = true;
        asked_in_action = actions().number;
        actions().absence.asked = true;
    }

    /// A step that lost the server says so in the same words, whatever the server's own. It is asked again at once
    /// when nothing of it can have been kept, so only a login that fails finds the server away.
    Outcome noted(Outcome outcome)
    {
        if (outcome.failed() && has_lost_server() && !outcome.error_text.contains(lost_server_text))
            outcome.error_text = lost_server_text + "\r\n" + outcome.error_text;
        return outcome;
    }

    /// Fails when the step named `sql` must not reach the server. A server that was lost is logged in to again
    /// first, unless a transaction is open: what the loss cut of it must fail until the caller gives it up.
    Outcome admit(const QString& sql)
    {
        if (owner.intercept) {
            if (const auto refusal = owner.intercept(sql))
                return Outcome::failure(*refusal);
        }
        if (!driver)
            return Outcome::failure("数据库未连接");
        if (!may_ask_server()) {
            actions().absence.refused = true;
            return Outcome::failure(lost_server_text);
        }
        if (has_lost_server() && !in_transaction)
            log_in_again();
        if (!driver->is_connected()) {
            find_server_away();
            return Outcome::failure(lost_server_text);
        }
        if (in_transaction && !driver->in_transaction())
            return Outcome::failure("数据库服务器已回滚本次事务");
        server_away = false;
        return {};
    }

    /// With the address and the settings of the first login, which the driver gives each of its logins.
    void log_in_again()
    {
        auto fresh = driver_for(address);
        if (fresh->open(address))
            driver = std::move(fresh);
    }

    /// Runs `step` once more when it found the server lost, which the previous step could not tell, and when nothing
    /// of the caller's can have been kept or cut by then: no transaction was open, so the step was a read, or a write
    /// whose transaction began with it and was rolled back. The second time logs in again first.
    template<class Step>
    Outcome again_if_lost(const Step& step)
    {
        const bool may_repeat = !in_transaction && driver && driver->is_connected();
        Outcome outcome = step();
        if (outcome.failed() && may_repeat && has_lost_server())
            outcome = step();
        return outcome;
    }

    void rollback()
    {
        if (std::exchange(in_transaction, false))
            driver->rollback();
    }

    /// A transaction whose very first step fails holds nothing to keep, so it is not left open.
    template<class Step>
    Outcome within_transaction(const Step& step)
    {
        if (in_transaction)
            return step();
        if (Outcome begun = driver->begin(); !begun)
            return begun;
        in_transaction = true;
        Outcome outcome = step();
        if (!outcome)
            rollback();
        return outcome;
    }

    Result<std::shared_ptr<const Statement>, Outcome> statement_for(const QString& sql)
    {
        if (auto known = statements.value(sql))
            return known;
        const auto parsed = Statement::parse(sql, driver->dialect());
        if (!parsed)
            return parsed.error();
        if (statements.size() >= statement_cache_size)
            statements.clear();
        return *statements.insert(sql, std::make_shared<const Statement>(*parsed));
    }

    /// A write alone commits by itself, so once the server is lost nobody can tell whether it was kept.
    Outcome run(const QString& sql, const Arguments& arguments, const RowSink& sink, Scope scope = Scope::transaction)
    {
        if (scope == Scope::alone)
            return run_once(sql, arguments, sink, scope);
        return again_if_lost([&] { return run_once(sql, arguments, sink, scope); });
    }

    Outcome run_once(const QString& sql, const Arguments& arguments, const RowSink& sink, Scope scope)
    {
        if (Outcome admitted = admit(sql); !admitted)
            return about(admitted, sql);
        if (scope == Scope::alone && in_transaction)
            return about(Outcome::failure("此语句不能在事务中执行"), sql);
        const auto found = statement_for(sql);
        if (!found)
            return about(found.error(), sql);
        const Statement& statement = **found;
        const auto values = statement.values_from(arguments);
        if (!values)
            return about(values.error(), sql);

        const auto step = [&, server = driver] { return server->run(statement, *values, sink); };
        return about(noted(statement.writes && scope == Scope::transaction ? within_transaction(step) : step()), sql);
    }
};

Connection::Connection() : m_state(std::make_unique<State>(*this)) {}

Connection::~Connection()
{
    close();
}

Outcome Connection::open(const DatabaseAddress& address)
{
    close();
    m_state->address = address;
    if (Outcome named = check_database_name(address.database); !named)
        return named;
    if (auto spare = spare_login().take(address)) {
        m_state->driver = std::move(spare);
        return {};
    }
    auto driver = driver_for(address);
    Outcome opened = driver->open(address);
    if (opened)
        m_state->driver = std::move(driver);
    return opened;
}

void Connection::log_in_ahead(const DatabaseAddress& address)
{
    SpareLogin& spare = spare_login();
    spare.forget();
    spare.address = address;
    spare.coming = std::async(std::launch::async, [address, &home = *QThread::currentThread()] {
        SpareLogin::Login login;
        std::shared_ptr<Driver> driver = driver_for(address);
        if (check_database_name(address.database) && driver->open(address)) {
            driver->hand_to(home);
            login = {std::move(driver), {}};
            login.age.start();
        }
        return login; // a failed login's driver is closed by the thread that opened it
    });
}

void Connection::leave_to_next_open()
{
    if (!is_open() || in_transaction())
        return;
    SpareLogin& spare = spare_login();
    spare.forget();
    spare.address = m_state->address;
    spare.login = {std::exchange(m_state->driver, nullptr), {}};
    spare.login.age.start();
    m_state->statements.clear();
}

void Connection::close()
{
    rollback();
    m_state->driver.reset();
    m_state->statements.clear();
}

bool Connection::is_open() const
{
    return m_state->driver && m_state->driver->is_connected();
}

const DatabaseAddress& Connection::address() const
{
    return m_state->address;
}

Outcome Connection::execute(const QString& sql, const Arguments& arguments)
{
    return m_state->run(sql, arguments, {});
}

Outcome Connection::execute_alone(const QString& sql, const Arguments& arguments)
{
    return m_state->run(sql, arguments, {}, State::Scope::alone);
}

RowOutcome Connection::select_row(const QString& sql, const Arguments& arguments)
{
    Row found;
    int count = 0;
    Outcome outcome = select_each(sql, arguments, [&](Row&& row) {
        found = std::move(row);
        return ++count < 2;
    });
    if (outcome && count == 0)
        outcome.status = Outcome::Status::no_row;
    if (outcome && count > 1)
        outcome = about(Outcome::failure("查询的结果多于一行"), sql);
    return {outcome, outcome ? std::move(found) : Row()};
}

RowsOutcome Connection::select_rows(const QString& sql, const Arguments& arguments)
{
    std::vector<Row> rows;
    const Outcome outcome = select_each(sql, arguments, collect_into(rows));
    return {outcome, outcome ? std::move(rows) : std::vector<Row>()};
}

Outcome Connection::select_each(const QString& sql, const Arguments& arguments, const std::function<bool(Row&&)>& take)
{
    return m_state->run(sql, arguments, {&take});
}

TableOutcome Connection::select_table(const QString& sql, const Arguments& arguments)
{
    std::vector<Row> rows;
    std::vector<ResultColumn> columns;
    const auto take = collect_into(rows);
    const Outcome outcome = m_state->run(sql, arguments, {&take, &columns});
    if (!outcome)
        return {{outcome, {}}, {}};

    // SQLite knows no type for a computed column: its first value tells.
    for (std::size_t index = 0; index < columns.size(); ++index) {
        Value::Kind& kind = columns[index].type.kind;
        for (auto row = rows.begin(); kind == Value::Kind::null && row != rows.end(); ++row)
            kind = (*row)[index].kind();
        if (kind == Value::Kind::null)
            kind = Value::Kind::text;
    }
    return {{outcome, std::move(rows)}, std::move(columns)};
}

RowOutcome Connection::now()
{
    return select_row(QStringLiteral("select server_now()"));
}

Outcome Connection::lock(const QString& key)
{
    const QString step = "LOCK " + key;
    const auto locked = [&] {
        Outcome admitted = m_state->admit(step);
        return admitted ? m_state->noted(m_state->within_transaction([&] { return m_state->driver->lock(key); }))
                        : admitted;
    };
    return about(m_state->again_if_lost(locked), step);
}

Outcome Connection::commit()
{
    if (!m_state->in_transaction)
        return {};
    const QString step = QStringLiteral("COMMIT");
    Outcome outcome = m_state->admit(step);
    if (outcome)
        outcome = m_state->noted(m_state->driver->commit());
    if (!outcome)
        rollback();
    m_state->in_transaction = false;
    return about(outcome, step);
}

void Connection::rollback()
{
    m_state->rollback();
}

Outcome Connection::conclude(Outcome outcome)
{
    if (outcome)
        return commit();
    rollback();
    return outcome;
}

bool Connection::in_transaction() const
{
    return m_state->in_transaction;
}

bool Connection::finds_server_away() const
{
    return m_state->server_away;
}
