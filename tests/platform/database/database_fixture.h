/*
 * Gives each test two connections to one test database and turns query answers into text, so that
 * an expectation can compare a whole answer with one string. SetUp makes the table through the
 * first connection and commits it before the second one opens. A failed query comes back as text
 * that begins with "failed: ", so it cannot pass for an answer without rows, which is an empty
 * string.
 */
#pragma once

#include "platform/database/installation.h"
#include "support/printers.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

/// For expectations that show the server's words when they fail.
inline testing::AssertionResult is_done(const Outcome& outcome)
{
    if (outcome)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << outcome.error_text.toStdString() << " in " << outcome.statement.toStdString();
}

/// Two workstations on a database with one table that has a column of every type.
class DatabaseFixture : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(is_done(m_desk.open(m_database.address())));
        ASSERT_TRUE(is_done(apply_schema(m_desk, R"(
            create table if not exists line (
                id integer, -- a comment; with 'punctuation
                name varchar(4),
                amount decimal(15,4),
                serial decimal(18,0),
                at timestamp,
                primary key (id)
            );)")));
        // The schema is applied inside a transaction, so the other connection would not find the
        // table without this commit.
        ASSERT_TRUE(is_done(m_desk.commit()));
        ASSERT_TRUE(is_done(m_other.open(m_database.address())));
    }

    // Begins a transaction if none is open and leaves it open, so the caller has to commit or roll
    // back. The columns other than id stay null.
    static Outcome add_line(Connection& connection, const Value& id)
    {
        return connection.execute("insert into line (id) values (:id)", {{"id", id}});
    }

    /// The rows as one text that also shows each value's kind and places: "1 'a' null; 2 'b' <2024-01-01 ...>".
    static QString read(Connection& connection, const QString& sql, const Arguments& arguments = {})
    {
        const RowsOutcome outcome = connection.select_rows(sql, arguments);
        QStringList rows;
        for (const Row& row : outcome.rows) {
            QStringList cells;
            for (const Value& value : row)
                cells << spelled(value);
            rows << cells.join(u' ');
        }
        return outcome ? rows.join("; ") : "failed: " + outcome.error_text;
    }

    static QString stored_ids(Connection& connection) { return read(connection, "select id from line order by id"); }

    // Members are destroyed in reverse order, so both connections are gone before the database and
    // the folder are.
    TestFolder m_folder;
    TestDatabase m_database;
    Connection m_desk;
    Connection m_other;

private:
    static QString spelled(const Value& value)
    {
        if (value.kind() == Value::Kind::text)
            return "'" + value.text() + "'";
        if (value.kind() == Value::Kind::time)
            return "<" + value.text() + ">";
        // A null is written without quotes, which keeps it apart from the text 'null'.
        return value.is_null() ? "null" : value.text();
    }
};
