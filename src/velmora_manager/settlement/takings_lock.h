#pragma once

#include "platform/database/connection.h"

/// Keeps other workstations from adding to or settling this operator's checkouts until the transaction ends.
/// Whoever also locks a bill does that first.
inline Outcome lock_takings(Connection& connection, const QString& op_code)
{
    return connection.lock("takings " + op_code.trimmed());
}
