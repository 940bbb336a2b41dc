/*
 * Moves one operator's open checkouts to the settled table and records their sum, in one
 * transaction. settle_takings() drives it: move_checkouts() takes the lock, lists, copies, totals
 * and deletes, and hands back an Attempt with the transaction still open. Only settle_takings()
 * commits or rolls back, so the steps in between must not end the transaction themselves.
 */
#include "velmora_manager/settlement/settlement.h"

#include "velmora_manager/settlement/takings_lock.h"

namespace {

using Step = SettlementError::Step;

constexpr int most_attempts = 3;

// Sums that are null are copied as null, while unsettled_checkouts_query() lists them as 0.
constexpr auto copy_checkouts =
    "insert into velmora_jz_js (in_iden, house_code, dj_iden, name, op_code, op_date, je, md_js_sum_je, note, js_date)"
    " select in_iden, house_code, dj_iden, name, op_code, op_date, je, md_je, note, server_now()"
    " from velmora_jz where op_code = :op_code";
// The grouping makes a set without rows insert nothing, where a bare sum would give a row of
// nulls.
constexpr auto record_total = "insert into velmora_op_js (op_code, js_date, sum_je, md_op_js_sum_je, remark)"
                              " select op_code, server_now(), sum(je), sum(md_je), '操作员统计'"
                              " from velmora_jz where op_code = :op_code group by op_code";
constexpr auto clear_checkouts = "delete from velmora_jz where op_code = :op_code";

/// One go at the settlement, which leaves its transaction open.
struct Attempt {
    std::optional<SettlementError> error;
    std::vector<Row> checkouts;
    bool was_overtaken = false; ///< a checkout arrived between the statements
};

Attempt failed(Step step, const Outcome& outcome = {})
{
    return {SettlementError{step, outcome.error_text}, {}};
}

Attempt move_checkouts(Connection& connection, const QString& op_code)
{
    const Arguments whose{{"op_code", op_code}};
    if (const Outcome locked = lock_takings(connection, op_code); !locked)
        return failed(Step::copy, locked);
    // Read under the lock and before the delete: these rows are what the caller gets, and their
    // number is the measure for the statements below.
    RowsOutcome listed = connection.select_rows(unsettled_checkouts_query(), whose);
    if (!listed)
        return failed(Step::copy, listed);
    if (listed.rows.empty())
        return failed(Step::nothing_to_settle);

    const Outcome copied = connection.execute(copy_checkouts, whose);
    if (!copied)
        return failed(Step::copy, copied);
    if (const Outcome totalled = connection.execute(record_total, whose); !totalled)
        return failed(Step::total, totalled);
    // With five checkouts listed, a sixth that the copy already sees gives 6 against 5; one that
    // only the delete sees gives 6 deleted against 5 copied. Either way the attempt counts as
    // overtaken.
    const Outcome cleared = connection.execute(clear_checkouts, whose);
    if (!cleared)
        return failed(Step::clear, cleared);

    // A writer that ignores the lock can still add a checkout. Equal counts show that all statements saw one set.
    if (copied.rows_touched != std::ssize(listed.rows) || cleared.rows_touched != copied.rows_touched)
        return {SettlementError{Step::clear, "结算期间有新的结帐,请重试。"}, {}, true};
    return {{}, std::move(listed.rows)};
}

} // namespace

QString unsettled_checkouts_query()
{
    return "select j.in_iden, j.house_code, j.dj_iden, j.name, j.op_code, j.op_date, j.note, coalesce(j.je, 0),"
           " j.remark, h.house_no, u.username, coalesce(j.md_je, 0) from velmora_jz j"
           " left join qovu_house h on h.code = j.house_code left join user_password u on u.userid = j.op_code"
           " where j.op_code = :op_code order by j.in_iden, j.dj_iden";
}

Result<Settlement, SettlementError> settle_takings(Connection& connection, const QString& op_code)
{
    Attempt attempt = move_checkouts(connection, op_code);
    // An overtaken attempt is undone before the next one, or its copies and total would stay in
    // the same transaction. A third overtaken one leaves the loop with its error set and is
    // reported like other failures.
    for (int made = 1; attempt.was_overtaken && made < most_attempts; ++made) {
        connection.rollback();
        attempt = move_checkouts(connection, op_code);
    }
    if (attempt.error) {
        connection.rollback();
        return *attempt.error;
    }
    if (const Outcome committed = connection.commit(); !committed)
        return SettlementError{Step::commit, committed.error_text};
    return Settlement{std::move(attempt.checkouts)};
}
