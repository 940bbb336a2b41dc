/*
 * Makes up a venue's past trade: 150 settled nights, then an evening in progress. SampleTrade
 * moves bills through the tables as the work would, from open lines to checkouts to settlements,
 * and each stage empties the table before it. The nights run from the oldest to the latest, so
 * bill numbers rise with time. Nothing here commits; the outcome goes back to the caller.
 */
#include "basic/installation/sample_bills.h"

#include <QRandomGenerator>

#include <array>

namespace {

constexpr int settled_nights = 150;

// Reckoned in UTC, so that no change to summer time shifts the result. It crosses midnight: 15
// minutes before 00:10 is 23:55 of the day before.
DateTime minutes_before(DateTime time, int minutes)
{
    const QDateTime earlier = QDateTime(time.date, time.time, Qt::UTC).addSecs(-60 * minutes);
    return {earlier.date(), earlier.time()};
}

/// Writes bills as a cashier's work leaves them. After the first failure it does nothing more.
class SampleTrade {
public:
    /// Each of `items` is a fee item's code, unit and price.
    SampleTrade(Connection& connection, std::vector<Row> items) : m_connection(connection), m_items(std::move(items)) {}

    void open_bill(const QString& cashier, DateTime time)
    {
        ++m_bill;
        // The upper bound is left out, so a bill has 3 to 6 lines.
        const int lines = m_dice.bounded(3, 7);
        const int first_item = m_dice.bounded(int(m_items.size()));
        for (int line = 1; line <= lines; ++line) {
            // Steps of seven spread a bill over the categories.
            const Row& item = m_items[(first_item + 7 * line) % m_items.size()];
            const Decimal price = item[2].number();
            const int quantity = price > 100 ? 1 : m_dice.bounded(1, 7);
            // The last line of a bill is waived about half the time, unless its price is above
            // 100. It keeps its full amount, and check_out() does the separating.
            const bool is_waived = line == lines && price <= 100 && m_dice.bounded(2) == 0;
            run("insert into velmora_fyk (in_iden, max_iden, fy_iden, jf_number, jf_unit, op_code, op_date, mian_flag,"
                " je) values (:bill, :line, :item, :quantity, :unit, :cashier, :time, :waived, :amount)",
                {{"bill", m_bill},
                 {"line", line},
                 {"item", item[0]},
                 {"quantity", quantity},
                 {"unit", item[1]},
                 {"cashier", cashier},
                 {"time", time},
                 {"waived", is_waived ? "1" : "0"},
                 {"amount", price * quantity}});
        }
    }

    /// Checks out all open bills, each by the cashier who opened it.
    void check_out(DateTime time)
    {
        // The order matters: the open lines feed the copy, the sums and the choice of bills for
        // qovu_jz, so they are deleted last. Lines of 40 and 60 with a waived 30 give je 100 and
        // md_je 30.
        run("insert into velmora_fyk_bak (in_iden, max_iden, fy_iden, jf_number, jf_unit, op_code, op_date, je, "
            "dj_iden,"
            " mian_flag) select in_iden, max_iden, fy_iden, jf_number, jf_unit, op_code, op_date, je, 0, mian_flag"
            " from velmora_fyk");
        run("insert into velmora_jz (in_iden, dj_iden, name, op_code, op_date, note, je, md_je, remark)"
            " select in_iden, 0, '夜总会结帐', op_code, :time, '客人夜总会结帐',"
            " sum(case when mian_flag = '1' then 0 else je end), sum(case when mian_flag = '1' then je else 0 end),"
            " '客人夜总会结帐' from velmora_fyk group by in_iden, op_code",
            {{"time", time}});
        run("insert into qovu_jz (in_iden, max_iden, jl_iden, name, sum_je, op_code, op_date, remark)"
            " select in_iden, 1, dj_iden, '夜总会收费结帐', je, op_code, op_date, '夜总会结帐' from velmora_jz"
            " where in_iden in (select in_iden from velmora_fyk)");
        run("delete from velmora_fyk");
    }

    /// Settles all checkouts.
    void settle(DateTime time)
    {
        // Both records are drawn from velmora_jz before it is emptied: one row for each checkout,
        // and one total for each cashier under the same time.
        run("insert into velmora_jz_js (in_iden, dj_iden, name, op_code, op_date, je, md_js_sum_je, note, js_date)"
            " select in_iden, dj_iden, name, op_code, op_date, je, md_je, note, :time from velmora_jz",
            {{"time", time}});
        run("insert into velmora_op_js (op_code, js_date, sum_je, md_op_js_sum_je, remark)"
            " select op_code, :time, sum(je), sum(md_je), '操作员统计' from velmora_jz group by op_code",
            {{"time", time}});
        run("delete from velmora_jz");
    }

    // To be called once, after the last bill, as it stores the highest number issued. With 43 busy
    // nights of three bills, 107 quiet ones and five bills tonight, that is 241.
    Outcome finish()
    {
        run("insert into night_group (max_iden) values (:bill)", {{"bill", m_bill}});
        return m_outcome;
    }

private:
    void run(const QString& sql, const Arguments& arguments = {})
    {
        // Later statements are skipped once one has failed, so m_outcome keeps the first failure.
        if (m_outcome)
            m_outcome = m_connection.execute(sql, arguments);
    }

    Connection& m_connection;
    std::vector<Row> m_items;
    // The fixed seed repeats the same draws at each loading. One draw more or less changes all the
    // bills after it.
    QRandomGenerator m_dice{1};
    int m_bill = 0; ///< the last number issued
    Outcome m_outcome;
};

/// Two nights of each week are busy. They are counted back from tonight, not taken from the calendar, so that the
/// sample holds the same bills under the same numbers whatever day it is loaded on.
void add_settled_night(SampleTrade& trade, QDate date, int nights_ago, const QString& cashier)
{
    const bool is_busy = nights_ago % 7 == 3 || nights_ago % 7 == 4;
    for (int bill = 0; bill < (is_busy ? 3 : 1); ++bill)
        trade.open_bill(cashier, {date, QTime(19, 30 + 10 * bill)});
    trade.check_out({date, QTime(23, 10)});
    trade.settle({date, QTime(23, 45)});
}

} // namespace

Outcome add_sample_bills(Connection& connection, DateTime now)
{
    RowsOutcome items = connection.select_rows("select item_iden, fy_unit, price from velmora_fy_dictionary"
                                               " where is_mx = 'Y' and is_valid = '1' order by item_iden");
    // Without items there is nothing to bill, and open_bill() divides by their number.
    if (!items || items.rows.empty())
        return items;
    SampleTrade trade(connection, std::move(items.rows));

    // Eight entries against a week of seven, so the busy nights pass from cashier to cashier:
    // nights 3 and 4 fall to zhangli and system, nights 10 and 11 to wangfang and zhangli.
    const std::array roster{"wangfang", "liming", "wangfang", "zhangli", "system", "liming", "wangfang", "zhangli"};
    for (int nights_ago = settled_nights; nights_ago > 0; --nights_ago)
        add_settled_night(trade, now.date.addDays(-nights_ago), nights_ago, roster[nights_ago % roster.size()]);

    // Each bill is checked out before the next is opened, because check_out() takes all open ones.
    // At 21:00 they close at 20:20, 20:30 and 20:40, and stay unsettled.
    for (const int minutes : {40, 30, 20}) {
        trade.open_bill("system", minutes_before(now, 90));
        trade.check_out(minutes_before(now, minutes));
    }
    // Opened after the last checkout, so these two remain open.
    trade.open_bill("system", minutes_before(now, 15));
    trade.open_bill("system", minutes_before(now, 15));
    return trade.finish();
}
