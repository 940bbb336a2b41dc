#pragma once

#include "platform/database/connection.h"

// The suite's options: texts by key in `table_option`, stored and compared exactly as they are.

/// Reads an option, after giving it `initial` when it has no row, or removing all its rows when it has several.
/// The answer has no value after such a removal; it is false when the option cannot be read or `initial` cannot be
/// stored. A row that holds null counts only with `null_counts`.
RowOutcome load_option(Connection& database, const QString& key, const QString& initial, bool null_counts = false);
/// The option's value; null unless it has exactly one row. Failed only when the options cannot be read, so that a
/// failed read is never taken for an option that is absent.
RowOutcome read_option(Connection& database, const QString& key);

struct OptionChange {
    QString key;
    QString value;
    QString insert_failure; ///< what to tell when its first row cannot be made
    QString update_failure;
    bool replaces_rows = false; ///< its rows make way for one
};

/// Stores all changes and commits, or none of them. Answers the failure's text, or nothing.
std::optional<QString> store_options(Connection& database, const std::vector<OptionChange>& changes);
