#pragma once

#include "platform/database/connection.h"

/// Whether the name is safe as a file name and as a PostgreSQL name: letters, digits, "_" and, after the first
/// character, "-", "." and inner blanks; 63 bytes at most.
bool is_valid_database_name(const QString& name);
/// The same, as a failure that says what is wrong.
Outcome check_database_name(const QString& name);

/// Makes an empty database. Fails when it exists, and leaves nothing behind when it cannot be made.
Outcome create_database(const DatabaseAddress& address);
/// Removes the database with all its rows, even while it is in use. Done when there is none.
Outcome drop_database(const DatabaseAddress& address);

/// Runs a file of SQL, one text for both servers, inside the transaction; the caller commits or rolls back.
///
/// It holds `create table if not exists`, `create index if not exists`, `create view if not exists` and inserts,
/// separated by ";". These column types behave alike on both servers:
///  - `varchar(n)` refuses a longer text; it and `text` are ordered by code point;
///  - `decimal(p,s)`, `integer`, `smallint` and `bigint` round to their places and refuse what does not fit
///    (with places, `p` must not exceed 15);
///  - `timestamp` is a time without a zone, to the millisecond.
Outcome apply_schema(Connection& connection, const QString& script);
