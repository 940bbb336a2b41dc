#pragma once

#include "platform/database/connection.h"
#include "platform/values/result.h"

/// What a cashier has handed in.
struct Settlement {
    std::vector<Row> checkouts; ///< as unsettled_checkouts_query() lists them
};

struct SettlementError {
    enum class Step { nothing_to_settle, copy, total, clear, commit };

    Step step;
    QString error_text; ///< the server's words
};

/// Lists the checkouts of the operator `:op_code` that wait to be settled.
QString unsettled_checkouts_query();

/// Moves all of an operator's checkouts to the settled ones, records their total, and commits; or changes nothing.
Result<Settlement, SettlementError> settle_takings(Connection& connection, const QString& op_code);
