/*
 * Builds a table in a test database and opens it twice, so that benchmarks can compare the two
 * connections on the same data. The constructor commits the rows before the plain connection
 * opens, and the destructor takes that connection out of Qt's register.
 */
#pragma once

#include "bench/bench.h"
#include "platform/database/installation.h"
#include "support/test_database.h"

#include <QSqlDatabase>
#include <QSqlQuery>

/// A table of ten columns, reached through our connection and through plain Qt.
struct Lines {
    static constexpr auto select_all = "select * from line";

    TestFolder folder;
    TestDatabase database;
    Connection ours;
    // Stands after the database because its initialiser asks for the address. The fixed name
    // allows one Lines at a time.
    QSqlDatabase plain = QSqlDatabase::addDatabase(database.address().is_local() ? "QSQLITE" : "QPSQL", "plain");

    explicit Lines(int count)
    {
        const DatabaseAddress& address = database.address();
        // Row 25 gets bill 2, price 6.25 and amount 12.5, which is quantity times price.
        require(
            ours.open(address) &&
            apply_schema(ours, "create table line (id integer primary key, bill decimal(18,0), code varchar(10),"
                               " name varchar(40), unit varchar(10), cashier varchar(10), quantity decimal(15,4),"
                               " price decimal(15,4), amount decimal(15,4), at timestamp)") &&
            ours.execute(
                "with recursive c(n) as (select 1 union all select n + 1 from c where n < :count) "
                "insert into line select n, n / 10, 'c' || n, '啤酒' || n * 7919 % 100003, '瓶', 'system', 2, n * 0.25,"
                " n * 0.5, server_now() from c",
                {{"count", count}}) &&
            ours.commit());
        plain.setDatabaseName(address.is_local() ? address.database + ".sqlite3" : address.database);
        require(plain.open()); // PostgreSQL's address and login come from the environment
    }

    /// Reads every value with a bare forward-only query.
    void read_plainly() const
    {
        QSqlQuery query(plain);
        query.setForwardOnly(true);
        require(query.exec(select_all));
        while (query.next()) {
            for (int column = 0; column < 10; ++column)
                query.value(column);
        }
    }

    ~Lines()
    {
        // The handle goes first, since Qt warns of a connection still in use if a copy outlives
        // its removal.
        plain = {};
        QSqlDatabase::removeDatabase("plain");
    }
};
