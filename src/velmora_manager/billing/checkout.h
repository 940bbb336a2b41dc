#pragma once

#include "platform/values/result.h"
#include "velmora_manager/billing/bill.h"

struct CheckoutRequest {
    Bill bill;
    QString operator_id;
    Value posting_time; ///< when the operator opened his console
    /// The lines that the operator was shown, whose totals he collects. Without them, what is stored is taken.
    std::optional<LineAmounts> shown;
};

struct Checkout {
    Bill bill;
    std::int64_t number = 0; ///< tells the checkouts of one bill number apart; the first is 0
    Decimal due;
    Decimal waived;
};

/// Archives a bill's open lines, whoever entered them, records and posts their total, and commits; or changes nothing.
/// Refuses, with shows_stale_lines, when the stored lines are not the ones shown.
Result<Checkout, BillingError> check_out(Connection& database, const CheckoutRequest& request);
