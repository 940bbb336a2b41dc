/*
 * Turns the open lines of a bill into one checkout within a single transaction. check_out runs a
 * table of steps in order on one CheckoutSteps object and rolls back at the first failure; the
 * last step commits. The lines are copied from velmora_fyk to velmora_fyk_bak, their sums go to
 * velmora_jz and qovu_jz, and the copied lines are then deleted. The steps hand results on through
 * members, which arguments() feeds into the later statements.
 */
#include "velmora_manager/billing/checkout.h"

#include "velmora_manager/billing/bill_lines.h"
#include "velmora_manager/settlement/takings_lock.h"

namespace {

/// The steps of one checkout. Each runs inside the transaction and stops at its first failure.
class CheckoutSteps {
public:
    CheckoutSteps(Connection& database, const CheckoutRequest& request)
        : m_database(database), m_request(request), m_checkout{request.bill}
    {
    }

    const Checkout& checkout() const { return m_checkout; }

    Outcome claim_lines()
    {
        // The lock comes before the read, so that the lines which the next steps compare and check
        // are read under it.
        if (Outcome locked = m_request.bill.lock(m_database); !locked)
            return locked;
        const auto lines = stored_lines(m_database, m_request.bill);
        if (!lines)
            return lines.error();
        m_open_lines = *lines;
        m_open_totals = totals_of(m_open_lines);
        return {};
    }

    /// What the operator collects is what he was shown: another workstation may have changed the lines since.
    Outcome refuse_unseen_lines()
    {
        // The error text stays empty because the step's own text says it all. A request without
        // shown lines passes.
        return !m_request.shown || *m_request.shown == m_open_lines ? Outcome() : Outcome::failure({});
    }

    /// Lines that another program stored may add up to more than the checkout's columns hold.
    Outcome refuse_too_large() { return m_open_totals.fit() ? Outcome() : Outcome::failure({}); }

    // Numbers run per in_iden, over both tables and whatever the room: with 0 and 1 in velmora_jz
    // and 2 in velmora_jz_js the next is 3. With no checkout yet, max gives null and the outer
    // coalesce makes it 0.
    Outcome archive_lines()
    {
        // One statement, so that a settlement moving a checkout between the two tables cannot hide it.
        const RowOutcome number = m_database.select_row(R"(
            select coalesce(max(coalesce(dj_iden, 0)) + 1, 0)
            from (select dj_iden from velmora_jz where in_iden = :in_iden
                  union all
                  select dj_iden from velmora_jz_js where in_iden = :in_iden) as checkouts)",
                                                        arguments());
        if (!number)
            return number;
        m_checkout.number = number.value().integer();

        Outcome archived = m_database.execute(R"(
            insert into velmora_fyk_bak (in_iden, house_code, max_iden, fy_iden, name, jf_number, jf_unit, op_code,
                                         op_date, note, je, dj_iden, mian_flag)
            select in_iden, house_code, max_iden, fy_iden, name, jf_number, jf_unit, op_code,
                   op_date, note, je, :dj_iden, mian_flag
            from velmora_fyk where )" + Bill::condition,
                                              arguments());
        m_line_count = archived.rows_touched;
        // An insert that selects nothing succeeds in SQL, so zero rows are turned into a failure
        // here; otherwise a checkout without lines would be recorded.
        return archived && m_line_count == 0 ? Outcome::failure("此单据已没有未结帐的费用") : archived;
    }

    Outcome record()
    {
        if (Outcome locked = lock_takings(m_database, m_request.operator_id); !locked)
            return locked;
        // Summed from the rows just archived, the same ones that the printed bill adds up. A null
        // mian_flag falls to the else branches and so counts as due.
        const RowOutcome totals = m_database.select_row(R"(
            select sum(case when mian_flag = '1' then 0 else je end), sum(case when mian_flag = '1' then je else 0 end)
            from velmora_fyk_bak where dj_iden = :dj_iden and )" +
                                                            Bill::condition,
                                                        arguments());
        if (!totals)
            return totals;
        m_checkout.due = totals.value(0).number();
        m_checkout.waived = totals.value(1).number();
        return m_database.execute(R"(
            insert into velmora_jz (in_iden, house_code, dj_iden, name, op_code, op_date, note, je, md_je, remark)
            values (:in_iden, :house_code, :dj_iden, '夜总会结帐', :op_code, server_now(), '客人夜总会结帐', :due, :waived,
                    '客人夜总会结帐'))",
                                  arguments());
    }

    Outcome post()
    {
        // Only the sum due is posted, not the waived one, and under the request's posting time,
        // where record() takes the server's clock. The line number is the next one for in_iden,
        // starting from 1.
        return m_database.execute(R"(
            insert into qovu_jz (in_iden, house_code, max_iden, jl_iden, name, sum_je, op_code, op_date, remark)
            values (:in_iden, :house_code, (select coalesce(max(max_iden), 0) + 1 from qovu_jz where in_iden = :in_iden),
                    :dj_iden, '夜总会收费结帐', :due, :op_code, :posting_time, '夜总会结帐'))",
                                  arguments());
    }

    Outcome clear_lines_and_commit()
    {
        // Deletes by line number only what this checkout archived, so a line that came in since
        // stays open.
        Outcome cleared = m_database.execute("delete from velmora_fyk where " + Bill::condition +
                                                 " and max_iden in (select max_iden from velmora_fyk_bak where in_iden "
                                                 "= :in_iden and dj_iden = :dj_iden)",
                                             arguments());
        // If 5 lines were archived and only 4 can be deleted, one has gone meanwhile, and the
        // mismatch undoes the whole checkout.
        if (cleared && cleared.rows_touched != m_line_count)
            return Outcome::failure("此单据的费用已被其他工作站改动");
        return cleared ? m_database.commit() : cleared;
    }

private:
    // Built afresh on each call, since number, due and waived change from step to step: before
    // record() the two sums are still at their defaults. An empty room code goes in as null.
    Arguments arguments() const
    {
        const Bill& bill = m_request.bill;
        return bill.arguments({{"house_code", bill.room_code.isEmpty() ? Value() : Value(bill.room_code)},
                               {"dj_iden", m_checkout.number},
                               {"op_code", m_request.operator_id},
                               {"posting_time", m_request.posting_time},
                               {"due", m_checkout.due},
                               {"waived", m_checkout.waived}});
    }

    Connection& m_database;
    // Held by reference, so the request has to outlive this object, as it does within check_out.
    const CheckoutRequest& m_request;
    Checkout m_checkout;
    LineAmounts m_open_lines;
    BillTotals m_open_totals;
    std::int64_t m_line_count = 0;
};

struct Step {
    Outcome (CheckoutSteps::*run)();
    const char* failure_title;
    const char* failure_text;
    bool shows_stale_lines = false;
};

// The order is binding: the checks precede the first insert, archive_lines settles the number that
// record() needs, record() the sum that post() needs, and the delete comes last because it
// commits.
constexpr Step steps[] = {
    {&CheckoutSteps::claim_lines, "提示信息1:", "插入入住客人夜总会费用信息失败!"},
    {&CheckoutSteps::refuse_unseen_lines, "提示：", "此单据的费用已被其他工作站改动,请核对后再结帐!", true},
    {&CheckoutSteps::refuse_too_large, "提示：", "本单金额过大,无法结帐!"},
    {&CheckoutSteps::archive_lines, "提示信息1:", "插入入住客人夜总会费用信息失败!"},
    {&CheckoutSteps::record, "提示信息2:", "插入入住客人夜总会结帐信息失败!"},
    {&CheckoutSteps::post, "提示信息3:", "记录客人费用总库表失败!"},
    {&CheckoutSteps::clear_lines_and_commit, "提示信息:", "清客人夜总会费用库表失败!"},
};

} // namespace

Result<Checkout, BillingError> check_out(Connection& database, const CheckoutRequest& request)
{
    CheckoutSteps work(database, request);
    for (const Step& step : steps) {
        if (const Outcome outcome = (work.*step.run)(); !outcome) {
            database.rollback();
            return BillingError{step.failure_title, step.failure_text + outcome.error_text, step.shows_stale_lines};
        }
    }
    return work.checkout();
}
