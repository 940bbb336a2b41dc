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

/// Why a command on a bill changed nothing, in the words for the operator.
struct BillingError {
    QString title;
    QString text;
};
