#include "platform/database/driver.h"
#include "platform/database/postgresql_values.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

/// A silent server or a cut cable is noticed within about 20 seconds.
constexpr auto connect_options = "connect_timeout=5;keepalives=1;keepalives_idle=10;keepalives_interval=3;"
                                 "keepalives_count=3;tcp_user_timeout=20000;application_name=velmora";

/// The keepalives let the server, for its part, free the locks of a workstation that has vanished.
QStringList connection_settings()
{
    return {QString("set lock_timeout = '%1s'").arg(lock_patience.count()), "set client_min_messages = error",
            "set tcp_keepalives_idle = 10", "set tcp_keepalives_interval = 3", "set tcp_keepalives_count = 3"};
}

Outcome failure_of(const QSqlError& error)
{
    // The lines after the first quote our own wrapping of the statement, and the values in it.
    const QString text = error.databaseText().section(u'\n', 0, 0).simplified();
    Outcome outcome = Outcome::failure(text.isEmpty() ? error.driverText() : text);
    const int state = error.nativeErrorCode().toInt();
    constexpr int not_null_violation = 23502;
    if (state != 0)
        outcome.code = state == not_null_violation ? Outcome::null_refused : state;
    return outcome;
}

/// A failed statement spoils a PostgreSQL transaction. So an open transaction always ends in the savepoint `sound`:
/// each write moves it in the same round trip, and each failure returns to it.
class PostgresqlDriver final : public Driver {
public:
    PostgresqlDriver() : m_database(QSqlDatabase::addDatabase("QPSQL", QUuid::createUuid().toString())) {}

    ~PostgresqlDriver() override
    {
        const QString name = m_database.connectionName();
        m_database = {};
        QSqlDatabase::removeDatabase(name);
    }

    Outcome open(const DatabaseAddress& address) override
    {
        const auto server = endpoint_of(address);
        if (!server)
            return server.error();
        m_database.setHostName(server->host);
        if (!server->port.isEmpty())
            m_database.setPort(server->port.toInt());
        m_database.setDatabaseName(address.database);
        m_database.setConnectOptions(connect_options);
        m_database.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!m_database.open(address.user, address.password))
            return failure_of(m_database.lastError());
        return send(connection_settings());
    }

    /// Qt's driver is an object of the thread that made it, and only one thread may use a connection.
    void hand_to(QThread& thread) override { m_database.driver()->moveToThread(&thread); }

    bool is_connected() const override { return m_database.isOpen(); }

    const Dialect& dialect() const override
    {
        static const Dialect dialect{"date_trunc('milliseconds', cast(statement_timestamp() as timestamp))",
                                     "to_char(cast(", " as timestamp), 'YYYY-MM')"};
        return dialect;
    }

    Outcome run(const Statement& statement, const Row& values, const RowSink& sink) override
    {
        Outcome outcome = run_once(statement, values, sink);
        // A statement prepared before its table changed shape is refused, before any row is read.
        // So is one that a typed `deallocate` has taken away.
        const bool is_stale = m_last_state == u"0A000" || m_last_state == u"26000";
        if (outcome.failed() && is_stale && statement.takes_values && forget_prepared())
            return run_once(statement, values, sink);
        return outcome;
    }

    Outcome begin() override
    {
        Outcome outcome = send({"begin", "savepoint sound"});
        m_in_transaction = !outcome.failed();
        return outcome;
    }

    Outcome lock(const QString& key) override
    {
        static const Statement statement = [this] {
            Statement parsed = *Statement::parse("select pg_advisory_xact_lock(hashtextextended(:key, 0))", dialect());
            parsed.writes = true; // or the next failure would give the lock up
            return parsed;
        }();
        const auto values = statement.values_from({{"key", key}});
        return values ? run(statement, *values, {}) : values.error();
    }

    Outcome commit() override
    {
        m_in_transaction = false;
        return send({"commit"});
    }

    void rollback() override
    {
        m_in_transaction = false;
        static_cast<void>(send({"rollback"}));
    }

    bool in_transaction() const override { return m_in_transaction; }

private:
    /// Sends one or more commands in one round trip. The answer is the first one's; a failure is anyone's.
    Outcome send(const QStringList& commands, const RowSink& sink = {})
    {
        if (!is_connected())
            return Outcome::failure("与数据库服务器的连接已断开");
        QSqlQuery query(m_database);
        if (!query.exec(commands.join(u';')))
            return recover_from(query.lastError());
        Outcome outcome;
        outcome.rows_touched = std::max(query.numRowsAffected(), 0);
        if (sink.take || sink.columns)
            read_postgresql_result(query, sink);
        for (qsizetype answered = 1; answered < commands.size(); ++answered) {
            if (!query.nextResult())
                return recover_from(query.lastError());
        }
        return outcome;
    }

    Outcome recover_from(const QSqlError& error)
    {
        m_last_state = error.nativeErrorCode();
        if (m_in_transaction)
            m_in_transaction = is_connected() && QSqlQuery(m_database).exec("rollback to sound");
        return failure_of(error);
    }

    Outcome run_once(const Statement& statement, const Row& values, const RowSink& sink)
    {
        const auto command = statement.takes_values ? call_of(statement, values) : statement.text_with({});
        if (!command)
            return command.error();
        QStringList commands{*command};
        if (statement.writes && m_in_transaction)
            commands << QStringLiteral("release sound") << QStringLiteral("savepoint sound");
        Outcome outcome = send(commands, sink);
        if (!statement.writes)
            outcome.rows_touched = 0;
        return outcome;
    }

    /// The command that runs the statement, which is prepared once for each combination of its values' types.
    Result<QString, Outcome> call_of(const Statement& statement, const Row& values)
    {
        QString types;
        QStringList arguments;
        for (const Value& value : values) {
            types += postgresql_type(value, Typing::texts_open);
            arguments << postgresql_argument(*m_database.driver(), value);
        }
        const std::pair key(statement.sql, types);
        QString name = m_prepared.value(key);
        if (name.isEmpty()) {
            if (m_prepared.size() >= statement_cache_size)
                forget_prepared();
            name = "statement_" + QString::number(++m_prepared_count);
            if (Outcome prepared = prepare(name, statement, values); !prepared)
                return prepared;
            m_prepared.insert(key, name);
        }
        return QString("execute " + name + in_parentheses(arguments));
    }

    Outcome prepare(const QString& name, const Statement& statement, const Row& values)
    {
        // No parameter type suits a null everywhere, but the keyword does.
        QStringList markers;
        for (const Value& value : values)
            markers << (value.is_null() ? QString("null") : QString("$" + QString::number(markers.size() + 1)));
        const QString body = statement.text_with(markers);

        Outcome first_failure;
        for (const Typing typing : {Typing::texts_open, Typing::all_declared, Typing::all_open}) {
            QStringList types;
            for (const Value& value : values)
                types << postgresql_type(value, typing);
            Outcome outcome = send({"prepare " + name + in_parentheses(types) + " as " + body});
            if (outcome)
                return outcome;
            if (!first_failure.failed())
                first_failure = outcome;
            if (values.empty() || !m_last_state.startsWith(u"42")) // the class that holds the errors of type
                break;
        }
        return first_failure;
    }

    bool forget_prepared()
    {
        m_prepared.clear();
        return !send({"deallocate all"}).failed();
    }

    static QString in_parentheses(const QStringList& items)
    {
        return items.isEmpty() ? QString() : QString("(" + items.join(u',') + ")");
    }

    QSqlDatabase m_database;
    QHash<std::pair<QString, QString>, QString> m_prepared; ///< names, by SQL and parameter types
    std::int64_t m_prepared_count = 0;
    QString m_last_state; ///< the SQLSTATE of the latest failure
    bool m_in_transaction = false;
};

} // namespace

std::shared_ptr<Driver> make_postgresql_driver()
{
    return std::make_shared<PostgresqlDriver>();
}

Result<Endpoint, Outcome> endpoint_of(const DatabaseAddress& address)
{
    static const QRegularExpression form(R"(^(?:\[(?<ipv6>[^\]]+)\]|(?<host>[^:]+))(?::(?<port>\d{1,5}))?$)");
    const auto server = form.match(address.server.trimmed());
    if (!server.hasMatch())
        return Outcome::failure("服务器应写作“主机”或“主机:端口”: " + address.server);
    return Endpoint{server.captured("ipv6") + server.captured("host"), server.captured("port")};
}
