/*
 * Installs the schema into a fresh database and checks what repeated runs and the sample data do
 * to it. Installing again may add missing tables but must leave rows alone. Loading the sample
 * must fill the books without a violation, yield the same bills on different days, and either
 * succeed as a whole or leave nothing behind. The tests commit their own changes where the next
 * installation or load has to find them as settled data.
 */
#include "basic/installation/installation.h"
#include "basic/installation/sample_bills.h"

#include "platform/system/password.h"
#include "support/books.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class Installation : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(connection.open(database.address()));
        const Outcome installed = install_schema(connection, "某宾馆");
        ASSERT_TRUE(installed) << qPrintable(installed.error_text);
    }

    // A failed query is reported with its text but does not end the test, since a function that
    // returns a value cannot use ASSERT. The caller then goes on with whatever value the failed
    // outcome holds.
    Value answer(const QString& sql)
    {
        const RowOutcome found = connection.select_row(sql);
        EXPECT_TRUE(found) << qPrintable(sql + ": " + found.error_text);
        return found.value();
    }

    // Takes whatever may follow "from", so a condition can be passed along with the table name.
    std::int64_t count(const QString& rows) { return answer("select count(*) from " + rows).integer(); }

    TestFolder folder;
    TestDatabase database;
    Connection connection;
};

TEST_F(Installation, ASecondRunAddsMissingTablesAndChangesNoRow)
{
    ASSERT_TRUE(connection.execute("drop table hzk"));
    ASSERT_TRUE(connection.execute("update yname set yname = '别名'"));
    ASSERT_TRUE(connection.commit());

    ASSERT_TRUE(install_schema(connection, "另一家"));

    // The dropped table is back and empty, while the alias and the first venue's name have
    // outlived the second run, even though that run was given another name.
    EXPECT_EQ(count("hzk"), 0);
    EXPECT_EQ(answer("select yname from yname"), Value("别名"));
    EXPECT_EQ(answer("select name from unit"), Value("某宾馆"));
}

TEST_F(Installation, AGrantShowsUnderTheModuleOfItsMenu)
{
    // The second module is there to show that the code is looked up by the menu's name: a lookup
    // that ignored it could return 03.
    ASSERT_TRUE(connection.execute("insert into app (code, app_menu_name) values ('07', 'ours'), ('03', 'theirs')"));
    for (const QString prefix : {"", "x_"}) {
        ASSERT_TRUE(connection.execute("insert into " + prefix +
                                       "single_app_menu (userid, menu_name, app_menu_name) values ('a', 'm', 'ours')"));
        EXPECT_EQ(answer("select app_code from " + prefix + "set_menu where userid = 'a'"), Value("07"));
    }
}

TEST_F(Installation, TheSampleKeepsTheBooksBalancedAndLetsTheAdministratorIn)
{
    const Outcome loaded = load_sample(connection, "开门");
    ASSERT_TRUE(loaded) << qPrintable(loaded.error_text);

    // Joining the messages and comparing with an empty text makes a failure print the violations
    // themselves.
    EXPECT_EQ(book_violations(connection).join("\n").toStdString(), "");
    // Each entry is a table with a condition that describes a mistake, so its count must be zero.
    // The first one, for example, finds bills that are both open and archived.
    const QStringList violations{
        "velmora_fyk where in_iden in (select in_iden from velmora_fyk_bak)",
        "velmora_op_js where op_code not in (select userid from user_password)",
        "velmora_fy_dictionary where fy_unit not in (select unit_code from basic_unit)",
        "work_log where end_time is null or end_time > server_now()",
    };
    for (const QString& rows : violations)
        EXPECT_EQ(count(rows), 0) << qPrintable(rows);
    // The counter for bill numbers must stand at the highest bill, and in the sample that bill is
    // still open.
    EXPECT_EQ(answer("select max_iden from night_group"), answer("select max(in_iden) from velmora_fyk"));
    EXPECT_GT(count("velmora_op_js"), 100);
    const RowsOutcome hashes = connection.select_rows("select password from user_password");
    ASSERT_EQ(hashes.rows.size(), 4U);
    // A set drops duplicates, so four entries mean that the four hashes of the same password
    // differ.
    std::set<QString> distinct;
    for (const Row& hash : hashes.rows) {
        EXPECT_TRUE(Password::verify("开门", hash[0].text()));
        distinct.insert(hash[0].text());
    }
    EXPECT_EQ(distinct.size(), 4U) << "each operator's password has a salt of its own";
}

// Tests and the README name the sample's bills by number, so a week of days must not move them.
TEST_F(Installation, TheSampleHoldsTheSameBillsWhateverDayItIsLoadedOn)
{
    ASSERT_TRUE(load_sample(connection));
    // Sums up each open bill as number, total and count of lines, so that a changed amount is
    // noticed as well as a changed number.
    const auto open_bills = [&] {
        QStringList bills;
        const RowsOutcome rows = connection.select_rows("select in_iden, sum(je), count(*) from velmora_fyk"
                                                        " group by in_iden order by in_iden");
        EXPECT_TRUE(rows);
        for (const Row& row : rows.rows)
            bills << QString("%1: %2 in %3").arg(row[0].text(), row[1].text(), row[2].text());
        return bills;
    };
    const QStringList tonight = open_bills();
    ASSERT_EQ(tonight.size(), 2);
    EXPECT_TRUE(tonight[0].startsWith("240: ")) << qPrintable(tonight.join(", "));
    const std::int64_t checkouts = count("velmora_jz_js");
    for (int day = 1; day <= 7; ++day) {
        // The counter in night_group is emptied along with the bills; otherwise numbering could go
        // on from the previous round instead of starting afresh.
        for (const char* table : {"velmora_fyk", "velmora_fyk_bak", "velmora_jz", "velmora_jz_js", "velmora_op_js",
                                  "qovu_jz", "night_group"})
            ASSERT_TRUE(connection.execute(QString("delete from ") + table));
        // Runs from 21 to 27 December 2026, which covers each weekday once.
        const DateTime now{QDate(2026, 12, 20).addDays(day), QTime(22, 0)};
        ASSERT_TRUE(add_sample_bills(connection, now));
        SCOPED_TRACE(now.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(open_bills(), tonight);
        EXPECT_EQ(count("velmora_jz_js"), checkouts);
    }
    connection.rollback();
}

TEST_F(Installation, TheSampleIsLoadedWholeOrNotAtAllAndNeverOverBusinessRows)
{
    // Returns an error text for the one statement that is to fail and nothing for the others,
    // which are then carried out.
    connection.intercept = [](const QString& sql) {
        return sql.contains("insert into night_group") ? std::optional<QString>("disk full") : std::nullopt;
    };
    EXPECT_EQ(load_sample(connection).error_text, "disk full");
    // Has to be removed before the next load, which would otherwise fail for this reason and not
    // because of the business row.
    connection.intercept = {};
    // An empty dictionary after the failure shows that rows written before it did not stay.
    EXPECT_EQ(count("velmora_fy_dictionary"), 0);

    // A single open line is enough to make the database count as in use. The refused load must
    // neither remove it nor add operators.
    ASSERT_TRUE(connection.execute("insert into velmora_fyk (in_iden, max_iden) values (9000, 1)"));
    ASSERT_TRUE(connection.commit());
    EXPECT_FALSE(load_sample(connection));
    EXPECT_EQ(count("velmora_fyk"), 1);
    EXPECT_EQ(count("user_password"), 0);
}

// A second workstation finds the sample of the first, but not a venue's own rows that grew out of it.
TEST_F(Installation, TheSampleIsFoundAgainUntilTheVenueHasMadeItsOwn)
{
    ASSERT_TRUE(load_sample(connection));
    const std::int64_t lines = count("velmora_fyk_bak"), runs = count("work_log");

    const SampleOutcome again = load_sample(connection);
    // Finding its own sample counts as success, with was_there set, so a caller can tell it from a
    // fresh load.
    EXPECT_TRUE(again && again.was_there) << qPrintable(again.error_text);
    EXPECT_EQ(count("velmora_fyk_bak"), lines);
    EXPECT_EQ(count("work_log"), runs);

    // One changed operator name already makes the data the venue's own, although the bills are
    // still those of the sample.
    ASSERT_TRUE(connection.execute("update user_password set username = '王芳芳' where userid = 'wangfang'"));
    ASSERT_TRUE(connection.commit());
    const SampleOutcome refused = load_sample(connection);
    // Both must be false: the load has not succeeded, and the rows are not reported as the known
    // sample.
    EXPECT_FALSE(refused || refused.was_there);
    EXPECT_TRUE(refused.error_text.contains("business rows")) << qPrintable(refused.error_text);
    EXPECT_EQ(count("work_log"), runs);
}

} // namespace
