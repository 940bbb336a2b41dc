/*
 * Runs statements on an ODBC data source through Qt's QODBC plugin. open() registers a Qt
 * connection under the object's own name, and later calls look it up by that name. run() binds the
 * values by position and passes the rows of a select to the sink.
 */
#include "platform/database/driver.h"
#include "platform/database/postgresql_values.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

Outcome outcome_of(bool done, const QSqlError& error)
{
    return done ? Outcome() : Outcome::failure(error.text().simplified());
}

/// A number goes as text, which keeps it exact.
QVariant bound_form(const Value& value)
{
    if (value.kind() == Value::Kind::time)
        return QDateTime(value.time().date, value.time().time);
    return value.is_null() ? QVariant(QMetaType::fromType<QString>()) : QVariant(value.text());
}

class OdbcDriver final : public Driver {
public:
    ~OdbcDriver() override { QSqlDatabase::removeDatabase(m_name); }

    Outcome open(const DatabaseAddress& address) override
    {
        QSqlDatabase source = QSqlDatabase::addDatabase("QODBC", m_name);
        source.setDatabaseName(address.database);
        source.setNumericalPrecisionPolicy(QSql::HighPrecision);
        return outcome(source.open(address.user, address.password));
    }

    /// Qt's driver is an object of the thread that made it, and only one thread may use a connection.
    void hand_to(QThread& thread) override { database().driver()->moveToThread(&thread); }

    bool is_connected() const override { return database().isOpen(); }

    const Dialect& dialect() const override
    {
        // ODBC's own escapes, which its drivers translate for their server. The second cuts a time
        // down to its month: 2024-03-31 02:30:00 gives 2024-03.
        static const Dialect dialect{"{fn now()}", "{fn left({fn convert(", ", SQL_VARCHAR)}, 7)}"};
        return dialect;
    }

    Outcome run(const Statement& statement, const Row& values, const RowSink& sink) override
    {
        QSqlQuery query(database());
        // This also makes read_postgresql_result() step with next() and take Qt's converted
        // values, since result_of() gives nothing for a forward-only query.
        query.setForwardOnly(true);
        if (!query.prepare(statement.text_with(QStringList(statement.names.size(), "?"))))
            return outcome_of(false, query.lastError());
        // Binds once per placeholder, not per name: `:a, :b, :a` has two names but takes three
        // values, in the order a, b, a.
        for (const SqlToken& token : statement.tokens) {
            if (token.kind == SqlToken::Kind::placeholder)
                query.addBindValue(bound_form(values.at(statement.names.indexOf(token.text.sliced(1)))));
        }
        if (query.exec() && query.isSelect())
            read_postgresql_result(query, sink); // asks nothing that Qt's other drivers lack
        // Asked after the rows are read, so that a failure while fetching them counts too.
        Outcome ran = outcome_of(!query.lastError().isValid(), query.lastError());
        // Qt gives -1 when the count is unknown, which becomes 0.
        if (ran && statement.writes)
            ran.rows_touched = std::max(query.numRowsAffected(), 0);
        return ran;
    }

    Outcome begin() override
    {
        m_in_transaction = database().transaction();
        return outcome(m_in_transaction);
    }

    Outcome lock(const QString& /*key*/) override { return Outcome::failure("此数据源不能按名称加锁"); }

    Outcome commit() override
    {
        m_in_transaction = false;
        return outcome(database().commit());
    }

    void rollback() override
    {
        m_in_transaction = false;
        database().rollback();
    }

    bool in_transaction() const override { return m_in_transaction; }

private:
    // Looked up each time rather than kept, so that no member still holds the connection when the
    // destructor removes it. The false keeps the lookup from opening a closed one.
    QSqlDatabase database() const { return QSqlDatabase::database(m_name, false); }
    Outcome outcome(bool done) const { return outcome_of(done, database().lastError()); }

    QString m_name = QUuid::createUuid().toString();
    bool m_in_transaction = false;
};

} // namespace

std::shared_ptr<Driver> make_odbc_driver()
{
    return std::make_shared<OdbcDriver>();
}
