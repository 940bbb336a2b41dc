#pragma once

#include "platform/database/connection.h"

/// The venue's name as it is stored now; nothing when it cannot be read.
inline std::optional<QString> stored_venue_name(Connection& connection)
{
    const RowOutcome venue = connection.select_row("select name from unit where code = '01'");
    if (venue.failed())
        return std::nullopt;
    return venue.value().text();
}

/// The venue's name as a window keeps it in `known`: a name that could not be read is read again when it is wanted.
/// Empty while it cannot be read.
inline QString venue_name(std::optional<QString>& known, Connection& connection)
{
    if (!known)
        known = stored_venue_name(connection);
    return known.value_or(QString());
}
