#pragma once

#include "platform/values/value.h"

struct sqlite3;
struct sqlite3_stmt;

// SQLite has neither decimals nor times. A whole number is kept as an integer, a fraction as the nearest double
// (from which 15 digits come back exactly), and a time as the text of DateTime::to_string().

/// Binds `value` to the parameter `position`, counted from 1, and answers SQLite's result code.
int bind_sqlite_value(sqlite3_stmt* statement, int position, const Value& value);

/// The declared type of a result column; its kind is null for a computed one.
ColumnType sqlite_column_type(sqlite3_stmt* statement, int column);
Value read_sqlite_value(sqlite3_stmt* statement, int column, const ColumnType& type);

/// Replaces `sum`, whose floating point drifts over many amounts, with one that adds decimals.
int install_exact_sum(sqlite3* database);
