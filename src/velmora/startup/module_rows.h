#pragma once

#include "platform/database/connection.h"

// The rows that every start-up reads, and puts in order where other modules have left too few or too many.

/// Leaves exactly one row in `yname`, and commits; or changes nothing. A single row is kept whatever it says.
Outcome keep_one_system_name(Connection& connection, const QString& module_name);

/// Whether the grids of base data show their delete buttons. They do unless the option says otherwise; an option
/// that stands several times says nothing, and is removed. They do not when the option cannot be read.
bool settle_delete_option(Connection& connection);
