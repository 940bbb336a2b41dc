#pragma once

#include "platform/database/connection.h"
#include "platform/ui/dialogs.h"

/// Marks all receipts for clearing and commits that. Then empties the stock tables and frees their two locks, all or
/// nothing. Answers what to tell the operator after a failure.
[[nodiscard]] std::optional<MessageBox> clear_stock(Connection& connection);
