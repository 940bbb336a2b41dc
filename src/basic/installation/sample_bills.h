#pragma once

#include "platform/database/connection.h"

/// Adds the sample venue's trade up to `now`, inside the transaction: five months of settled nights, and tonight's
/// bills of the administrator, some checked out and some still open.
Outcome add_sample_bills(Connection& connection, DateTime now);
