#include "bench/bench.h"
#include "platform/database/installation.h"
#include "support/test_database.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <stdexcept>

namespace {

void require(bool condition)
{
    if (!condition)
        throw std::runtime_error("a statement of the database benchmark failed");
}

/// A table of ten columns, reached through our connection and through plain Qt.
struct Lines {
    TestFolder folder;
    TestDatabase database;
    Connection ours;
    QSqlDatabase plain = QSqlDatabase::addDatabase(database.address().is_local() ? "QSQLITE" : "QPSQL", "plain");

    explicit Lines(int count)
    {
        const DatabaseAddress& address = database.address();
        require(ours.open(address) &&
                apply_schema(ours, "create table line (id integer primary key, bill decimal(18,0), code varchar(10),"
                                   " name varchar(40), unit varchar(10), cashier varchar(10), quantity decimal(15,4),"
                                   " price decimal(15,4), amount decimal(15,4), at timestamp)") &&
                ours.execute("with recursive c(n) as (select 1 union all select n + 1 from c where n < :count) "
                             "insert into line select n, n / 10, 'c' || n, '啤酒' || n, '瓶', 'system', 2, n * 0.25,"
                             " n * 0.5, server_now() from c",
                             {{"count", count}}) &&
                ours.commit());
        plain.setDatabaseName(address.is_local() ? address.database + ".sqlite3" : address.database);
        require(plain.open()); // PostgreSQL's address and login come from the environment
    }

    ~Lines()
    {
        plain = {};
        QSqlDatabase::removeDatabase("plain");
    }
};

const Figure reading("database.read", 1, [] {
    Lines lines(100'000);
    const QString sql = "select * from line";
    const auto ours = [&] { require(!lines.ours.select_each(sql, {}, [](Row&&) { return true; }).failed()); };
    const auto plain = [&] {
        QSqlQuery query(lines.plain);
        query.setForwardOnly(true);
        require(query.exec(sql));
        while (query.next()) {
            for (int column = 0; column < 10; ++column)
                query.value(column);
        }
    };
    return best_seconds(ours) / best_seconds(plain);
});

const Figure writing("database.write", 1.5, [] {
    Lines lines(1);
    const QString sql = "insert into line (id, name, amount, at) values (:id, :name, :amount, :at)";
    const QString name = "啤酒";
    const DateTime now = DateTime::now();
    const auto ours = [&] {
        for (int id = 2; id < 2000; ++id) {
            const Arguments values{{"id", id}, {"name", name}, {"amount", Decimal::scaled(125, 1)}, {"at", now}};
            require(!lines.ours.execute(sql, values).failed());
        }
        lines.ours.rollback();
    };
    const auto plain = [&] {
        QSqlQuery query(lines.plain);
        require(lines.plain.transaction() && query.prepare(sql));
        for (int id = 2; id < 2000; ++id) {
            query.bindValue(":id", id);
            query.bindValue(":name", name);
            query.bindValue(":amount", 12.5);
            query.bindValue(":at", now.to_string());
            require(query.exec());
        }
        lines.plain.rollback();
    };
    return best_seconds(ours, 5) / best_seconds(plain, 5);
});

} // namespace
