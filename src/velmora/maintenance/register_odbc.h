#pragma once

#include <QString>

/// Prepares the workstation for the database client of kind `str_dbms`, installed in the folder `str_path` or, when
/// that is empty, in its usual one. `str_db_host` names the server, or the data source that is to be written.
/// Answers 1 when all is written, 0 when the client is not installed, and -1 after telling of a failure.
int register_odbc(const QString& str_dbms, const QString& str_db_host, const QString& str_path);
