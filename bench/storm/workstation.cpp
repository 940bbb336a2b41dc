/*
 * Plays one cashier who, turn after turn, opens, changes or checks out a bill or settles the
 * takings. What succeeded goes into the journal after the command has returned, so a kill in
 * between can leave work that the journal lacks, but no entry for work that was not done. The
 * turns share one connection and one set of bill lines, which each bill action resets or retrieves
 * before it uses them.
 */
#include "bench/storm/workstation.h"

#include "bench/storm/journal.h"
#include "programs/common/libraries.h"
#include "velmora_manager/billing/bill_lines.h"
#include "velmora_manager/billing/checkout.h"
#include "velmora_manager/settlement/settlement.h"

#include <QRandomGenerator>
#include <QThread>

#include <unistd.h>

namespace {

constexpr std::array operator_ids{"system", "liming", "wangfang"};

class Cashier {
public:
    // Gives each desk its own dice: seed 1 with serial 4 makes 100,007, and seed 2 with serial 4
    // makes 200,010.
    Cashier(DatabaseAddress address, std::uint32_t seed, int serial)
        : m_address(std::move(address)), m_serial(serial), m_dice(seed * 100'003 + serial)
    {
    }

    void act()
    {
        if (!is_ready())
            return QThread::msleep(50);
        m_operator_id = pick(operator_ids);
        const int roll = m_dice.bounded(100);
        // Of 100 rolls about 35 open a bill, 25 change one, 35 check one out and 5 settle. A roll
        // of 59 still changes a bill, and 60 checks one out.
        if (!(roll < 35 ? open_bill() : roll < 60 ? change_bill() : roll < 95 ? check_out_bill() : settle())) {
            m_journal.refusal();
            if (!m_database.is_open())
                QThread::msleep(50); // the server is away, and the next command logs in again when it is back
        }
        // The exception ends this process, and the storm then reports a workstation that ended by
        // itself.
        if (m_database.in_transaction())
            throw std::runtime_error("a command left its transaction open");
    }

private:
    template<class Items>
    const typename Items::value_type& pick(const Items& items)
    {
        return items[m_dice.bounded(static_cast<int>(items.size()))];
    }

    /// Logs in once, as the program does at its start; a server that is lost later is the connection's business.
    bool is_ready()
    {
        if (!m_has_logged_in)
            m_has_logged_in = static_cast<bool>(m_database.open(m_address));
        // Asked again on each turn until there are items, because pick() needs at least one to
        // choose from.
        if (m_has_logged_in && m_fee_items.empty())
            m_fee_items =
                m_database.select_rows("select item_iden from velmora_fy_dictionary where is_mx = 'Y' order by 1").rows;
        return !m_fee_items.empty();
    }

    /// One of the few oldest open bills, on which the other workstations are at work too; 0 when there is none.
    std::int64_t contested_bill()
    {
        // With no more than four bills on offer, several desks soon meet on the same one, and that
        // is the point of the exercise.
        const RowsOutcome open = m_database.select_rows("select distinct in_iden from velmora_fyk order by 1 limit 4");
        return open.rows.empty() ? 0 : pick(open.rows)[0].integer();
    }

    bool open_bill()
    {
        const RowOutcome offered = next_bill_number(m_database);
        m_lines.reset();
        return offered && add_lines_and_save({{offered.value().integer()}, true});
    }

    bool change_bill()
    {
        const std::int64_t bill = contested_bill();
        if (m_lines.retrieve({bill}) < 0)
            return false;
        // bounded() leaves out its upper end, so this sets a number from 1 to 8.
        m_lines.set_value(1, "jf_number", m_dice.bounded(1, 9));
        return add_lines_and_save({{bill}, false});
    }

    // Adds one to four lines, saves them, and reports them only once the save has succeeded. A
    // failure on the way returns without any entry, and the next bill action replaces the lines
    // left behind.
    bool add_lines_and_save(const SaveRequest& request)
    {
        QStringList notes;
        for (int count = m_dice.bounded(1, 5); count > 0; --count) {
            const auto row =
                add_line(m_database, m_lines,
                         {request.bill.number, pick(m_fee_items)[0].text(), {}, m_operator_id, DateTime::now()});
            if (!row)
                return false;
            // The serial number and a running count make a note that no other line of the storm
            // has, such as "7-12". The count is not turned back after a failure, so gaps in it are
            // normal.
            notes << QString("%1-%2").arg(m_serial).arg(++m_lines_entered);
            m_lines.set_value(*row, "note", notes.last());
            m_lines.set_value(*row, "jf_number", Decimal::scaled(m_dice.bounded(1, 500), 2));
            m_lines.set_value(*row, "mian_flag", m_dice.bounded(5) == 0 ? "1" : "0");
        }
        const auto bill = save_bill(m_database, m_lines, request);
        if (!bill)
            return false;
        // The journal takes the number that save_bill() returned, not the one that was requested.
        if (request.is_new)
            m_journal.new_bill(*bill);
        for (const QString& note : notes)
            m_journal.saved_line(*bill, note);
        return true;
    }

    /// Checks out a bill as its console shows it, and notes the totals that the console showed.
    bool check_out_bill()
    {
        const std::int64_t bill = contested_bill();
        // No rows ends the attempt just as a failure does, since there would be no totals to show.
        if (m_lines.retrieve({bill}) <= 0)
            return false;
        // The command gets the lines as they were read above, though another desk may have changed
        // the bill since.
        const auto checkout = check_out(m_database, {{bill}, m_operator_id, DateTime::now(), shown_lines(m_lines)});
        if (!checkout)
            return false;
        // The totals come from the rows retrieved before the checkout and are not read again: they
        // are what the operator saw.
        m_journal.checkout({Decimal(bill),
                            {},
                            Decimal(checkout->number),
                            m_lines.number(0, "yj_sum_je"),
                            m_lines.number(0, "md_sum_je")});
        return true;
    }

    bool settle()
    {
        const auto settlement = settle_takings(m_database, m_operator_id);
        if (!settlement)
            return false;
        // The amount for the journal is computed by this list, so the checkouts must be loaded
        // first.
        m_list.load(settlement->checkouts);
        m_journal.settlement(m_operator_id, m_list.number(1, "compute_1"));
        return true;
    }

    DatabaseAddress m_address;
    int m_serial;
    QRandomGenerator m_dice;
    Journal m_journal;
    // Declared before the two row sets, which are constructed with it.
    Connection m_database;
    RowSet m_lines{"dw_velmora_fyk", m_database};
    RowSet m_list{"dw_velmora_jz_op_js", m_database}; ///< what a settlement would print
    std::vector<Row> m_fee_items;
    QString m_operator_id;
    int m_lines_entered = 0;
    bool m_has_logged_in = false;
};

} // namespace

void work_as_cashier(const DatabaseAddress& address, std::uint32_t seed, int serial)
{
    // When the starter dies, the system gives this process another parent, and getppid() changes.
    // The loop looks between turns, so a storm that is killed leaves no cashiers running on, and a
    // turn in progress is finished first.
    const pid_t starter = getppid();
    register_libraries();
    Cashier cashier(address, seed, serial);
    while (getppid() == starter)
        cashier.act();
}
