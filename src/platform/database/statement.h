#pragma once

#include "platform/database/outcome.h"
#include "platform/database/sql_text.h"
#include "platform/values/result.h"

/// How one server spells the functions that connection.h promises.
struct Dialect {
    QString server_now;
    QString month_of_start; ///< stands for "month_of("
    QString month_of_end;   ///< stands for its ")"
};

/// What a statement is, by its first word behind any blanks and comments.
enum class StatementKind {
    query,      ///< it answers with rows
    row_change, ///< insert, update or delete
    other,
};
StatementKind statement_kind(const QString& sql);

/// One SQL statement, read once and put in a server's words.
struct Statement {
    QString sql;       ///< as the caller wrote it
    SqlTokens tokens;  ///< as the server needs it
    QStringList names; ///< the placeholders, each once, without their colons
    bool writes = false;
    bool takes_values = false; ///< a query, insert, update or delete: what a server can prepare

    /// Refuses several statements in one text, and those that begin or end a transaction behind the connection's back.
    static Result<Statement, Outcome> parse(const QString& sql, const Dialect& dialect);

    /// The value of each of `names`, ready to be bound.
    Result<Row, Outcome> values_from(const Arguments& arguments) const;
    /// The text for the server, with `markers[i]` wherever `names[i]` stood.
    QString text_with(const QStringList& markers) const;
};
