#pragma once

#include "platform/database/connection.h"

/// Writes what is committed at one moment into a file on this workstation, while others go on working: a SQLite
/// database, or an archive for pg_restore. The file is for its owner only, and appears or is replaced whole or not
/// at all. The files of a database in use are refused as the target.
Outcome back_up_database(const DatabaseAddress& address, const QString& path);

/// Moves the logged changes into the database proper, so that the log's space is free again.
Outcome checkpoint(Connection& connection);
