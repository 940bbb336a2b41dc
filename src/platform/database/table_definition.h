#pragma once

#include "platform/database/sql_text.h"

#include <optional>

/// A `create table` statement, taken apart so that each server can be told what its column types mean.
struct TableDefinition {
    struct Column {
        QString name;
        QString type;      ///< in lower case, without its sizes
        QString full_type; ///< as written
        int width = 0;
        int places = 0;
        QString rules; ///< what follows the type: `not null`, a default, a check
        bool in_primary_key = false;
    };

    QString head; ///< all before the opening parenthesis
    QString name;
    std::vector<Column> columns;
    QStringList constraints;

    /// Nothing for any other statement.
    static std::optional<TableDefinition> parse(const SqlTokens& tokens);

    QStringList for_postgresql() const;
    /// SQLite enforces no type by itself: checks refuse what does not fit, and triggers round the rest.
    QStringList for_sqlite() const;
};
