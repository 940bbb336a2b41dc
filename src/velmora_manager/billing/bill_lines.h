#pragma once

#include "platform/grid/row_set.h"
#include "platform/values/result.h"
#include "velmora_manager/billing/bill.h"

#include <set>

/// Numbers of a bill's lines (max_iden).
using LineNumbers = std::set<std::int64_t>;

/// The open lines of one bill, whoever entered them. Takes the bill number.
Layout dw_velmora_fyk();
/// The same for one room of a stay. Takes the stay number and the room code.
Layout dw_velmora_fyk_house();
/// The numbers of the operator's open bills. Takes his id.
Layout dw_sl_fyk_out_dj();

/// The number that a new bill would get now. It is not reserved.
RowOutcome next_bill_number(Connection& database);

struct LineRequest {
    std::int64_t bill_number = 0;
    QString fee_code;
    QString fee_name;
    QString operator_id;
    Value time;
    QString room_code; ///< where a stay is charged
};

/// Appends one unit of a fee item to `lines`, priced from the dictionary, and answers its row. Stores nothing.
/// Refuses a fee that would make the bill's totals too large for its checkout, as the save would.
/// A fee that cannot be read is told as such, not taken for one that is no fee line.
Result<int, BillingError> add_line(Connection& database, RowSet& lines, const LineRequest& request);

/// Whether a line of `lines` at `quantity` has an amount, at its price, that the amount column can store.
bool amount_fits(const RowSet& lines, int row, const Decimal& quantity);

/// Sets each line's amount to its quantity at its price, where the amount differs: the price of a stored line is the
/// dictionary's present one. Such a line counts as changed until it is saved, so that what is shown is what is
/// checked out. Leaves the lines whose amount is right alone, since another workstation may change them meanwhile.
void reprice(RowSet& lines);

/// `bill`'s stored open lines; or why they cannot be read.
Result<LineAmounts, Outcome> stored_lines(Connection& database, const Bill& bill);
/// The lines as `lines` shows them, in the order of their numbers.
LineAmounts shown_lines(const RowSet& lines);

/// The totals of `lines`, less those numbered in `left_out`.
BillTotals totals_of(const LineAmounts& lines, const LineNumbers& left_out = {});
/// The totals of `bill` from its stored lines, less those numbered in `left_out`; or why they cannot be read.
Result<BillTotals, Outcome> stored_totals(Connection& database, const Bill& bill, const LineNumbers& left_out = {});

/// A value that the operator is putting into one line of a bill.
struct LineChange {
    int row = 0;
    QString column; ///< jf_number or mian_flag
    Value value;
};

/// The totals of the bill that `lines` belong to, were `lines` stored after `change`: the bill's stored lines that
/// `lines` do not hold (another operator's) count too.
Result<BillTotals, Outcome> totals_after(Connection& database, const RowSet& lines, const LineChange& change = {});

struct SaveRequest {
    Bill bill;
    bool is_new = false; ///< its number was only offered, and is now drawn from the counter
};

/// Prices `lines`, writes them and commits; or leaves the database as it was and the lines pending.
/// Answers the bill's number, which for a new bill may differ from the one offered.
Result<std::int64_t, BillingError> save_bill(Connection& database, RowSet& lines, const SaveRequest& request);

/// The last steps of a save, for a caller that holds the bill's lock and has made its own checks. Refuses lines that
/// would give the bill totals too large for its checkout.
[[nodiscard]] bool price_and_store(Connection& database, RowSet& lines, std::int64_t bill_number);
