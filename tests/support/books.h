#pragma once

#include "platform/database/connection.h"

/// What the workstations were told had been saved.
struct Acknowledged {
    struct Line {
        Decimal bill;
        QString note; ///< tells the line from all others; its number does not, since a checkout frees that
    };

    struct Takings {
        QString op_code;
        Decimal received;
    };

    /// A checkout, with the totals that the console showed for it.
    struct Checkout {
        Decimal bill;
        QString room; ///< empty for a bill of the club
        Decimal number;
        Decimal due;
        Decimal waived;
    };

    std::vector<Line> lines;
    std::vector<Checkout> checkouts;
    std::vector<Decimal> new_bills;   ///< the number that each new bill was given
    std::vector<Takings> settlements; ///< the total of each printed list
};

/// Checks that the books balance: no line, checkout or amount is lost or doubled. Answers one text for each
/// violation, which begins with the rule's name and a colon. Nobody may write meanwhile.
QStringList book_violations(Connection& connection, const Acknowledged& acknowledged = {});
