/*
 * Compares the stored books with what the program acknowledged and with rules that must hold
 * between the tables themselves. book_violations runs one Audit: first the acknowledged lines,
 * settlements, new bill numbers and checkouts, then each SQL rule. All queries go through read(),
 * which puts the shared table expressions in front, and all findings go through note() into one
 * list. An empty list means that nothing was found.
 */
#include "support/books.h"

#include <map>
#include <set>

namespace {

/// Gives the rules' queries the checkouts and the lines, wherever they lie at present.
constexpr auto common_tables =
    "with checkout as (select in_iden, house_code, dj_iden, je, md_je from velmora_jz"
    "  union all select in_iden, house_code, dj_iden, je, md_js_sum_je from velmora_jz_js),"
    " line as (select in_iden, house_code, note from velmora_fyk"
    "  union all select in_iden, house_code, note from velmora_fyk_bak),"
    " posting as (select in_iden, jl_iden, sum_je from qovu_jz where name = '夜总会收费结帐') ";

// The columns a query selects are printed after the rule's name, so they should identify the
// offender. In the posting rule a checkout of 50 counts as 1 and 50, its posting as -1 and -50,
// and both sums are 0. The count is needed for a missing posting of amount 0: the amounts still
// cancel, but sum(n) is 1.
struct Rule {
    const char* name;
    const char* offenders; ///< a query with one row for each violation
};

// Two sides are compared as the sum of one and the negative of the other, so what only one side has shows too.
constexpr Rule rules[] = {
    {"bill number above the counter",
     "select distinct in_iden from line"
     " where house_code is null and in_iden > (select coalesce(max(max_iden), 0) from night_group)"},
    {"line archived twice",
     "select in_iden, dj_iden, max_iden from velmora_fyk_bak group by in_iden, dj_iden, max_iden having count(*) > 1"},
    {"checkout recorded twice", "select in_iden, dj_iden from checkout group by in_iden, dj_iden having count(*) > 1"},
    {"checkout lost", "select in_iden, dj_iden from velmora_fyk_bak except select in_iden, dj_iden from checkout"},
    {"posting differs from its checkout",
     "select in_iden, dj_iden from (select in_iden, dj_iden, 1 as n, je from checkout"
     "  union all select in_iden, jl_iden, -1, -sum_je from posting) sides"
     " group by in_iden, dj_iden having sum(n) <> 0 or sum(je) <> 0"},
    {"checkout differs from its lines",
     "select in_iden, dj_iden, sum(je), sum(md_je) from (select in_iden, dj_iden, je, md_je from checkout"
     "  union all select in_iden, dj_iden, case when mian_flag = '1' then 0 else -je end,"
     "   case when mian_flag = '1' then -je else 0 end from velmora_fyk_bak) sides"
     " group by in_iden, dj_iden having sum(je) <> 0 or sum(md_je) <> 0"},
    {"totals differ from the settled checkouts",
     "select op_code, sum(je), sum(md_je) from (select op_code, je, md_js_sum_je as md_je from velmora_jz_js"
     "  union all select op_code, -sum_je, -md_op_js_sum_je from velmora_op_js) sides"
     " group by op_code having sum(je) <> 0 or sum(md_je) <> 0"},
};

class Audit {
public:
    explicit Audit(Connection& connection) : m_connection(connection) {}

    void apply(const Rule& rule)
    {
        for (const Row& offender : read(rule.offenders))
            note(rule.name, offender);
    }

    void find_once(const std::vector<Acknowledged::Line>& lines)
    {
        // Live and archived lines are counted together, so a line present in both tables counts 2
        // and is reported as doubled. Stored lines that nobody acknowledged are not reported here.
        std::map<Row, int> times_stored;
        for (const Row& line : read("select in_iden, note from line where note is not null"))
            ++times_stored[line];
        for (const auto& [bill, mark] : lines) {
            const Row line{bill, mark};
            // Looking up an absent line creates it with count 0, which reads as lost.
            if (const int times = times_stored[line]; times != 1)
                note(times == 0 ? "line lost" : "line doubled", line);
        }
    }

    void find_totals(const std::vector<Acknowledged::Takings>& settlements)
    {
        // Equal totals are counted, not merged: with one stored row and two equal settlements the
        // count goes 1, 0, -1, and the second settlement is reported.
        std::map<Row, int> unclaimed;
        for (const Row& total : read("select op_code, sum_je from velmora_op_js"))
            ++unclaimed[total];
        for (const auto& [op_code, received] : settlements) {
            if (const Row total{op_code, received}; --unclaimed[total] < 0)
                note("printed total not recorded", total);
        }
    }

    /// Each checkout recorded what its console showed.
    void find_as_shown(const std::vector<Acknowledged::Checkout>& checkouts)
    {
        // Keyed by bill, room and number, with a null room read as empty text. If a key occurs
        // twice the later row wins; the rule on checkouts recorded twice reports such pairs.
        std::map<Row, Row> recorded;
        for (const Row& checkout : read("select in_iden, coalesce(house_code, ''), dj_iden, je, md_je from checkout"))
            recorded[{checkout[0], checkout[1], checkout[2]}] = {checkout[3], checkout[4]};
        for (const auto& [bill, room, number, due, waived] : checkouts) {
            const auto found = recorded.find({bill, room, number});
            if (found == recorded.end())
                note("shown checkout not recorded", {bill, room, number});
            else if (found->second != Row{due, waived})
                note("checkout differs from what its console showed", {bill, room, number, due, waived});
        }
    }

    void tell_apart(const std::vector<Decimal>& bills)
    {
        std::set<Decimal> given;
        for (const Decimal& bill : bills) {
            // insert() yields false for a number already present, so a number given three times is
            // noted twice.
            if (!given.insert(bill).second)
                note("bill number given twice", {bill});
        }
    }

    const QStringList& violations() const { return m_violations; }

private:
    std::vector<Row> read(const char* query)
    {
        RowsOutcome found = m_connection.select_rows(QString(common_tables) + query);
        // A failed query is itself a violation; otherwise a rule that could not be read would look
        // as if it had no offenders.
        if (!found)
            note("books unreadable", {found.error_text});
        // A member of a local is not moved implicitly on return, so without std::move the rows
        // would be copied.
        return std::move(found.rows);
    }

    void note(const QString& rule, const Row& details)
    {
        QString text = rule + ":";
        for (const Value& detail : details)
            text += " " + detail.text();
        m_violations << text;
    }

    // Held by reference, so the connection must outlive the audit.
    Connection& m_connection;
    QStringList m_violations;
};

} // namespace

QStringList book_violations(Connection& connection, const Acknowledged& acknowledged)
{
    Audit audit(connection);
    audit.find_once(acknowledged.lines);
    audit.find_totals(acknowledged.settlements);
    audit.tell_apart(acknowledged.new_bills);
    audit.find_as_shown(acknowledged.checkouts);
    for (const Rule& rule : rules)
        audit.apply(rule);
    return audit.violations();
}
