#pragma once

#include "platform/database/connection.h"

/// Whose lines are meant: a bill of the club, or one room of a hotel stay. Bills and stays are numbered apart, so
/// the number alone does not tell.
struct Bill {
    std::int64_t number = 0; ///< the bill's or the stay's
    QString room_code;       ///< empty for a bill of the club

    /// Picks this bill's rows from any table of lines or checkouts, given arguments().
    static inline const QString condition = "in_iden = :in_iden and coalesce(house_code, '') = :room_code";

    Arguments arguments(Arguments further = {}) const
    {
        further.push_back({"in_iden", number});
        further.push_back({"room_code", room_code});
        return further;
    }

    /// Opens the transaction and keeps other workstations from saving or checking out under this number.
    Outcome lock(Connection& database) const { return database.lock(QString("bill %1").arg(number)); }
};

/// What a checkout records of a bill: the amount due and the amount waived (velmora_jz.je and md_je). The due is also
/// what it posts (qovu_jz.sum_je).
struct BillTotals {
    Decimal due;
    Decimal waived;

    /// Counts one line, which is waived when its flag is "1".
    void add(const Decimal& amount, const Value& waived_flag) { add(amount, waived_flag == "1"); }
    void add(const Decimal& amount, bool is_waived) { (is_waived ? waived : due) += amount; }
    /// Whether the checkout's amount columns can store them.
    bool fit() const { return ColumnType::money().fits(due) && ColumnType::money().fits(waived); }
};

/// One open line as it counts in the bill's totals.
struct LineAmount {
    std::int64_t number = 0; ///< max_iden
    Decimal amount;
    bool waived = false;

    bool operator==(const LineAmount&) const = default;
};

/// A bill's open lines in the order of their numbers.
using LineAmounts = std::vector<LineAmount>;

/// Why a command on a bill changed nothing, in the words for the operator.
struct BillingError {
    QString title;
    QString text;
    /// The bill's stored lines are no longer those that the operator was shown, so they are to be shown again.
    bool shows_stale_lines = false;
};
