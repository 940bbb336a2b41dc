/*
 * Adds lines to a bill, prices and totals them, and stores them under a bill number. A RowSet
 * holds the lines on screen while velmora_fyk may gain others from other workstations, so totals
 * and line numbers are worked out from both. add_line refuses what would not fit and numbers the
 * row provisionally; save_bill then draws or claims the bill number, and price_and_store
 * renumbers, checks the totals again, reprices and saves. The bill must be locked before
 * price_and_store runs, so that line numbers found free stay free.
 */
#include "velmora_manager/billing/bill_lines.h"

namespace {

const BillingError not_saved{"提示", "保存失败"};

bool is_new(const RowSet& lines, int row)
{
    return lines.state(row) == RowState::new_modified;
}

/// A row that was inserted but will not be written, since nothing was set in it.
bool is_blank(const RowSet& lines, int row)
{
    return lines.state(row) == RowState::new_untouched;
}

// The layout for rooms calls the amount je and the one for club bills velmora_fyk_je; asking the
// definition lets the same code serve both.
QString amount_column(const RowSet& lines)
{
    return lines.definition().column_index("je") >= 0 ? "je" : "velmora_fyk_je";
}

/// The stored line numbers under this bill number, whoever entered them, less those that `lines` will delete.
std::optional<LineNumbers> taken_numbers(Connection& database, const RowSet& lines, std::int64_t bill_number)
{
    // Lines of every room under this number count, since house_code is not part of a line's key.
    const RowsOutcome stored =
        database.select_rows("select max_iden from velmora_fyk where in_iden = :in_iden", {{"in_iden", bill_number}});
    if (!stored)
        return std::nullopt;
    LineNumbers taken;
    for (const Row& row : stored.rows)
        taken.insert(row[0].integer());
    for (const Value& deleted : lines.deleted_values("max_iden"))
        taken.erase(deleted.integer());
    return taken;
}

std::int64_t next_line_number(const RowSet& lines, const LineNumbers& taken)
{
    // Takes the higher of the two sides: with 4 the highest number on screen and 6 the highest
    // stored, the next is 7.
    return std::max(lines.value(1, "max").integer(), taken.empty() ? 0 : *taken.rbegin()) + 1;
}

const ColumnType& amount_type(const RowSet& lines)
{
    return lines.definition().column(amount_column(lines)).type;
}

/// A line whose fee item is gone from the dictionary has no price, and keeps the amount that it was stored with.
Decimal amount_at(const RowSet& lines, int row, const Decimal& quantity)
{
    const Value price = lines.value(row, "price");
    if (price.is_null())
        return lines.number(row, amount_column(lines));
    return amount_type(lines).convert(quantity * price.number()).number();
}

// Reads a cell as though the change had been made already, so that it can be tested before it is
// put in the row.
Value value_after(const RowSet& lines, int row, const QString& column, const LineChange& change)
{
    return row == change.row && column == change.column ? change.value : lines.value(row, column);
}

/// Whether one unit of a fee at `price`, added to `lines`, would make their bill's totals too large for its checkout.
/// A failed look is no reason to refuse: the save looks again.
bool overfills_bill(Connection& database, const RowSet& lines, const LineRequest& request, const Value& price)
{
    // Without rows totals_after returns zeros, so the stored lines of the requested bill are added
    // up instead.
    const auto totals = lines.row_count() > 0 ? totals_after(database, lines)
                                              : stored_totals(database, {request.bill_number, request.room_code});
    if (!totals)
        return false;
    BillTotals after = *totals;
    after.add(amount_type(lines).convert(price).number(), Value()); // a new line is not waived
    return !after.fit();
}

void put_new_lines_on(RowSet& lines, std::int64_t bill_number)
{
    for (int row = 1; row <= lines.row_count(); ++row) {
        // Stored rows keep in_iden, which is part of their key, and setting it in a blank row
        // would make that row one to be written.
        if (is_new(lines, row))
            lines.set_value(row, "in_iden", bill_number);
    }
}

/// Advances the counter inside the transaction.
Result<std::int64_t, BillingError> draw_bill_number(Connection& database)
{
    const auto failure = [](const QString& text, const Outcome& outcome) {
        return BillingError{"提示信息:", text + outcome.error_text};
    };
    const QString not_advanced = "更新单据号组失败!";
    // Two workstations saving at once would otherwise read the same maximum and draw the same
    // number.
    if (const Outcome locked = database.lock("bill counter"); !locked)
        return failure(not_advanced, locked);
    const RowOutcome counter = database.select_row("select count(*), coalesce(max(max_iden), 0) + 1 from night_group");
    if (!counter)
        return failure(not_advanced, counter);

    // An empty table gives 0 and 1, so 1 is inserted; a counter at 41 gives 42, which the update
    // writes.
    const bool is_first = counter.value(0) == 0;
    const Outcome advanced = database.execute(is_first ? "insert into night_group (max_iden) values (:number)"
                                                       : "update night_group set max_iden = :number",
                                              {{"number", counter.value(1)}});
    if (!advanced)
        return failure(is_first ? "初始化单据号组失败!" : not_advanced, advanced);
    return counter.value(1).integer();
}

/// Locks a bill that must still be open.
Result<std::int64_t, BillingError> claim_open_bill(Connection& database, const Bill& bill)
{
    // Locked before counting, so that no checkout can take the lines away between this look and
    // the save.
    if (!bill.lock(database))
        return not_saved;
    const RowOutcome stored =
        database.select_row("select count(*) from velmora_fyk where " + Bill::condition, bill.arguments());
    if (!stored)
        return not_saved;
    if (stored.value() == 0)
        return BillingError{"提示：", "单据号有错,请重新输入,然后打回车!"};
    return bill.number;
}

Result<std::int64_t, BillingError> save_in_transaction(Connection& database, RowSet& lines, const SaveRequest& request)
{
    auto number = request.is_new ? draw_bill_number(database) : claim_open_bill(database, request.bill);
    if (!number)
        return number;
    // The rows still bear the number that the operator was shown, so they are compared with that
    // and not with the one just drawn.
    if (const Value of_lines = lines.value(1, "in_iden"); !of_lines.is_null() && of_lines != request.bill.number)
        return BillingError{"提示信息:", "请不要更改编号!"};
    if (request.is_new && !Bill{*number}.lock(database))
        return not_saved;
    // The drawn number can differ from the shown one: with 57 shown and 57 taken meanwhile by
    // another workstation, the new rows move to 58.
    put_new_lines_on(lines, *number);
    if (price_and_store(database, lines, *number))
        return number;
    // Back to the shown number, or the comparison above would refuse the next attempt.
    put_new_lines_on(lines, request.bill.number);
    return not_saved;
}

} // namespace

void reprice(RowSet& lines)
{
    for (int row = 1; row <= lines.row_count(); ++row) {
        const Value amount = amount_type(lines).convert(lines.value(row, "sum_je"));
        // An unchanged amount leaves the row as it is. At quantity 2 and a price raised from 20 to
        // 25, sum_je is 50 against a stored 40, and the row is written.
        if (amount == lines.value(row, amount_column(lines)))
            continue;
        lines.set_value(row, amount_column(lines), amount);
        lines.set_value(row, "jf_number", lines.value(row, "jf_number")); // an amount is stored with its quantity
    }
}

// Only a forecast: it neither locks nor advances the counter, so save_bill may draw a higher
// number.
RowOutcome next_bill_number(Connection& database)
{
    return database.select_row("select coalesce(max(max_iden), 0) + 1 from night_group");
}

Result<int, BillingError> add_line(Connection& database, RowSet& lines, const LineRequest& request)
{
    const RowOutcome item =
        database.select_row("select is_mx, price, fy_unit from velmora_fy_dictionary where item_iden = :code",
                            {{"code", request.fee_code}});
    if (item.failed())
        return BillingError{"提示", "提取费用数据失败,可能的原因是:\r\n" + item.error_text};
    if (item.value(0) != "Y")
        return BillingError{"提示：", "此费用项目不是费用明细!"};
    // Refused now, as a typed quantity is, rather than only by the save.
    if (overfills_bill(database, lines, request, item.value(1)))
        return BillingError{"提示：", "数据无效,请重新输入!"};

    // The save looks at the stored numbers again, so a failed look here does no harm.
    const LineNumbers taken = taken_numbers(database, lines, request.bill_number).value_or(LineNumbers{});
    // fy_name and price are not stored with the line, but sum_je is computed from price and would
    // without it fall back to the amount column.
    const Arguments values{{"in_iden", request.bill_number},
                           {"max_iden", next_line_number(lines, taken)},
                           {"fy_iden", request.fee_code},
                           {"fy_name", request.fee_name},
                           {"price", item.value(1)},
                           {"jf_unit", item.value(2)},
                           {"op_code", request.operator_id},
                           {"op_date", request.time},
                           {"jf_number", 1},
                           {amount_column(lines), item.value(1)}};
    const int row = lines.insert_row();
    for (const Argument& column : values)
        lines.set_value(row, column.name, column.value);
    // Left unset for a club bill; Bill::condition treats a null house_code as an empty room code.
    if (!request.room_code.isEmpty())
        lines.set_value(row, "house_code", request.room_code);
    return row;
}

// Tests a quantity without putting it in the row; for a line without a price the stored amount is
// tested, whatever the quantity.
bool amount_fits(const RowSet& lines, int row, const Decimal& quantity)
{
    return amount_type(lines).fits(amount_at(lines, row, quantity));
}

Result<LineAmounts, Outcome> stored_lines(Connection& database, const Bill& bill)
{
    const RowsOutcome stored = database.select_rows("select max_iden, je, mian_flag from velmora_fyk where " +
                                                        Bill::condition + " order by max_iden",
                                                    bill.arguments());
    if (stored.failed())
        return Outcome(stored);
    LineAmounts lines;
    for (const Row& line : stored.rows)
        lines.push_back({line[0].integer(), line[1].number(), line[2] == "1"});
    return lines;
}

LineAmounts shown_lines(const RowSet& lines)
{
    LineAmounts shown;
    for (int row = 1; row <= lines.row_count(); ++row)
        shown.push_back({lines.value(row, "max_iden").integer(), lines.number(row, "sum_je"),
                         lines.value(row, "mian_flag") == "1"});
    // Ordered as stored_lines orders its result, so that the two can be compared with ==.
    std::ranges::sort(shown, {}, &LineAmount::number);
    return shown;
}

BillTotals totals_of(const LineAmounts& lines, const LineNumbers& left_out)
{
    BillTotals totals;
    for (const LineAmount& line : lines) {
        if (!left_out.contains(line.number))
            totals.add(line.amount, line.waived);
    }
    return totals;
}

Result<BillTotals, Outcome> stored_totals(Connection& database, const Bill& bill, const LineNumbers& left_out)
{
    const auto stored = stored_lines(database, bill);
    if (!stored)
        return stored.error();
    return totals_of(*stored, left_out);
}

Result<BillTotals, Outcome> totals_after(Connection& database, const RowSet& lines, const LineChange& change)
{
    if (lines.row_count() == 0)
        return BillTotals{};
    LineNumbers held;
    for (const Value& deleted : lines.deleted_values("max_iden"))
        held.insert(deleted.integer());
    for (int row = 1; row <= lines.row_count(); ++row) {
        // A new row's number is provisional: another operator may have stored a line under it,
        // whose amount would be missing from the total if that number were held.
        if (!is_new(lines, row) && !is_blank(lines, row))
            held.insert(lines.value(row, "max_iden").integer());
    }
    // The first row speaks for all, so the lines must belong to a single bill.
    const Bill bill{lines.value(1, "in_iden").integer(), lines.value(1, "house_code").text()};
    const auto stored = stored_totals(database, bill, held);
    if (!stored)
        return stored;
    BillTotals totals = *stored;
    for (int row = 1; row <= lines.row_count(); ++row) {
        if (!is_blank(lines, row))
            totals.add(amount_at(lines, row, value_after(lines, row, "jf_number", change).number()),
                       value_after(lines, row, "mian_flag", change));
    }
    return totals;
}

Result<std::int64_t, BillingError> save_bill(Connection& database, RowSet& lines, const SaveRequest& request)
{
    if (lines.row_count() == 0)
        return BillingError{"提示：", "请输入消费项目!"};
    auto saved = save_in_transaction(database, lines, request);
    // Undoes the advanced counter too, so a failed save uses up no number.
    if (!saved)
        database.rollback();
    return saved;
}

bool price_and_store(Connection& database, RowSet& lines, std::int64_t bill_number)
{
    const std::optional<LineNumbers> taken = taken_numbers(database, lines, bill_number);
    if (!taken) {
        database.rollback();
        return false;
    }
    for (int row = 1; row <= lines.row_count(); ++row) {
        if (is_new(lines, row) && taken->contains(lines.value(row, "max_iden").integer()))
            lines.set_value(row, "max_iden", next_line_number(lines, *taken));
    }
    // Checked here too, since another operator's lines may have been stored since the quantities were typed.
    if (const auto totals = totals_after(database, lines); !totals || !totals->fit()) {
        database.rollback();
        return false;
    }
    // Done before the save, so that the amounts stored are those that the totals were checked
    // with.
    reprice(lines);
    return static_cast<bool>(lines.save());
}
