#pragma once

#include "platform/database/driver.h"

class QSqlDriver;
class QSqlQuery;

/// How firmly a prepared statement declares its parameters. What is left open the server infers from the place
/// where the parameter stands, which makes it as lenient as SQLite about a text compared with a number; but in
/// some places (`:a is null`) there is nothing to infer from.
enum class Typing { texts_open, all_declared, all_open };

/// The type of the parameter that takes `value`.
QLatin1String postgresql_type(const Value& value, Typing typing);
/// `value` as an argument of a prepared statement, quoted by Qt's driver as for its own bound values.
QString postgresql_argument(const QSqlDriver& driver, const Value& value);

/// Hands the query's current result to `sink`.
void read_postgresql_result(QSqlQuery& query, const RowSink& sink);
