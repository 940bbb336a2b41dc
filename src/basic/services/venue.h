#pragma once

#include "platform/database/connection.h"

/// The venue's name as it is stored now; empty when it cannot be read.
inline QString stored_venue_name(Connection& connection)
{
    return connection.select_row("select name from unit where code = '01'").value().text();
}
