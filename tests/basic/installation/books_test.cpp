/*
 * Damages a correct set of books in one way at a time and checks that book_violations names the
 * broken rule. SetUp installs the schema, loads the sample and notes in acknowledged what a
 * console would have shown: a line, new bill numbers and a checkout. The checker compares these
 * notes with the tables as well as the tables with each other. Each damage stays uncommitted, so a
 * rollback restores the books for the next case.
 */
#include "support/books.h"

#include "basic/installation/installation.h"
#include "support/printers.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

namespace {

class Books : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(connection.open(database.address()));
        ASSERT_TRUE(install_schema(connection, "某宾馆"));
        ASSERT_TRUE(load_sample(connection));
        // Gives an archived line of bill 1 the note "a", matching the line held in acknowledged.
        // Without it the books would report a lost line before any damage.
        ASSERT_TRUE(connection.execute("update velmora_fyk_bak set note = 'a' where in_iden = 1 and max_iden = 1"));
        ASSERT_TRUE(connection.commit());
        // The checkout is read back from the sample instead of being written out here, so the
        // expected amounts follow the sample's data.
        const RowOutcome shown = connection.select_row(
            "select in_iden, dj_iden, je, md_js_sum_je from velmora_jz_js where in_iden = 1 and dj_iden = 0");
        ASSERT_TRUE(shown);
        acknowledged.checkouts.push_back(
            {shown.value(0).number(), {}, shown.value(1).number(), shown.value(2).number(), shown.value(3).number()});
    }

    TestFolder folder;
    TestDatabase database;
    Connection connection;
    Acknowledged acknowledged{{{1, "a"}}, {}, {1, 2}, {}};
};

TEST_F(Books, EachBrokenRuleIsFound)
{
    // The undamaged books must be free of violations, otherwise a message found below might not
    // come from the damage.
    ASSERT_THAT(book_violations(connection, acknowledged), testing::IsEmpty());

    // A posting can be missing, doubled or without an amount, and the same rule has to catch each
    // of these. The change of 0.0001 shows that amounts are compared to the fourth decimal place.
    const std::pair<QString, QString> cases[] = {
        {"line lost", "update velmora_fyk_bak set note = null"},
        {"line doubled", "insert into velmora_fyk (in_iden, max_iden, note) values (1, 1, 'a')"},
        {"line archived twice", "insert into velmora_fyk_bak (in_iden, dj_iden, max_iden) values (2, 0, 1)"},
        {"bill number above the counter", "update night_group set max_iden = max_iden - 1"},
        {"checkout recorded twice", "insert into velmora_jz (in_iden, dj_iden) values (1, 0)"},
        {"checkout lost", "delete from velmora_jz"},
        {"posting differs", "delete from qovu_jz where in_iden = 1"},
        {"posting differs", "insert into qovu_jz (in_iden, jl_iden, name, sum_je) values (1, 0, '夜总会收费结帐', 0)"},
        {"posting differs", "update qovu_jz set sum_je = null where in_iden = 1"},
        {"checkout differs", "update velmora_jz set je = je + 0.0001"},
        {"checkout differs", "update velmora_jz set md_je = md_je + 0.0001"},
        {"differs from what its console showed", "update velmora_jz_js set je = 0 where in_iden = 1"},
        {"differs from what its console showed", "update velmora_jz_js set md_js_sum_je = 1 where in_iden = 1"},
        {"shown checkout not recorded", "delete from velmora_jz_js where in_iden = 1"},
        {"totals differ", "delete from velmora_op_js where op_code = 'liming'"},
        {"totals differ", "update velmora_op_js set md_op_js_sum_je = 0"},
        {"books unreadable", "drop table velmora_op_js"},
    };
    for (const auto& [rule, damage] : cases) {
        ASSERT_TRUE(connection.execute(damage)) << qPrintable(damage);
        // One damage may break several rules, so it is enough that the expected one is among the
        // messages.
        EXPECT_FALSE(book_violations(connection, acknowledged).filter(rule).isEmpty()) << qPrintable(damage);
        // Also brings back the dropped table, which works because the database drops tables inside
        // the transaction.
        connection.rollback();
    }

    // Bill 2 is already among the noted new bills, so it now appears twice. The settlement was
    // noted but has no row in the books. The tables themselves are intact here, so exactly these
    // two messages are expected.
    acknowledged.new_bills.emplace_back(2);
    acknowledged.settlements.push_back({"liming", 1});
    EXPECT_THAT(book_violations(connection, acknowledged),
                testing::ElementsAre("printed total not recorded: liming 1", "bill number given twice: 2"));
}

} // namespace
