/*
 * Runs SQL through one connection and compares the answers, the stored values and the described
 * columns with fixed texts. The same expectations hold on SQLite and PostgreSQL except in the test
 * of PostgreSQL's own types, so they pin down where the two must agree: rounding, widths, nulls,
 * order of texts and exact sums. Most tests leave their transaction open, since they read back
 * through the connection that wrote. Values go in as named arguments and come back through read,
 * which shows kind and decimal places.
 */
#include "platform/database/database_fixture.h"

#include <QScopeGuard>

#include <ctime>

namespace {

using Statements = DatabaseFixture;

// The text must be a valid number, as the result is taken without a check. Starting from text
// keeps binary fractions out, so 100.1 is exactly that.
Value number(const QString& text)
{
    return Decimal::parse(text).value();
}

Value moment(const QString& text)
{
    return DateTime::parse(text).value();
}

TEST_F(Statements, QueriesGiveTheSameAnswersOnBothServers)
{
    const Value evening = moment("2024-01-31 20:15:00.120");
    const std::vector<Row> lines{{1, "a", number("100.1"), number("999999999999999999"), evening},
                                 {2, "B", 10, 42, moment("2024-02-01")},
                                 {3, QString(), number("-99999999999.9999"), {}, {}},
                                 {4, {}, {}, {}, {}},
                                 {5, "酒'\\%  ", {}, {}, {}}};
    for (const Row& line : lines) {
        ASSERT_TRUE(
            is_done(m_desk.execute("insert into line select :a, :b, :c, :d, :e",
                                   {{"a", line[0]}, {"b", line[1]}, {"c", line[2]}, {"d", line[3]}, {"e", line[4]}})));
    }

    // The argument is bound to :a in every case, also where the statement does not use it; {} is
    // null.
    struct Case {
        QString sql;
        Value argument;
        QString answer;
    };
    const std::vector<Case> cases{
        {"select * from line where id = :a", 1, "1 'a' 100.1000 999999999999999999 <2024-01-31 20:15:00.120>"},
        {"select amount from line where id in (2, 3) order by id", {}, "10.0000; -99999999999.9999"},
        {"select name from line order by name nulls first", {}, "null; ''; 'B'; 'a'; '酒'\\%'"},
        {"select name from line where id in (1, 3, 4) order by (5 - id) % 4", {}, "'a'; null; ''"},
        {"select id from line where name = :a", QString(), "3"},
        {"select id from line where name = :a", {}, ""},
        {"select id from line where name is not distinct from :a", {}, "4"},
        {"select id from line where name = :a", "a  ", "1"},
        {"select id from line where name = :a", "酒'\\%", "5"},
        {"select id from line where name = :a", 7, ""},
        {"select id from line where name like :a", "b%", ""},
        {"select id from line where serial = :a", "42", "2"},
        {"select id from line where amount = :a", number("100.10"), "1"},
        {"select id from line where at = :a", evening, "1"},
        {"select id from line where :a is null or name = :a", "B", "2"},
        {"select count(*) from line where :a is null or name = :a", {}, "5"},
        {"select coalesce(:a, amount) from line where id = 1", {}, "100.1"},
        {"select coalesce(:a, name) from line where id = 1", "x", "'x'"},
        {"select cast(serial as varchar(10)), cast(:a as varchar(10)) from line where id = 2", 7, "'42' '7'"},
        {"select amount - 100, amount * :a from line where id = 1", number("0.3"), "0.1 30.03"},
        {"select amount / 4, substr('abc', 1, :a) from line where id = 2", 2, "2.5 'ab'"},
        {"select sum(amount), sum(id) from line where id < :a", 3, "110.1 3"},
        {"select sum(amount), max(at) from line where id > :a", 3, "null null"},
        {"select max(at), min(at) = :a from line", evening, "<2024-02-01 00:00:00.000> 1"},
        {"select at from line where id = 1 union select :a", evening, "<2024-01-31 20:15:00.120>"},
        {"select month_of(at) from line where id < 3 group by month_of(at) order by 1", {}, "'2024-01'; '2024-02'"},
        {"select ':b; it''s', :a /* :c */ -- :d", "x", "':b; it's' 'x'"},
    };
    // No statement names "surplus", so each case also shows that an argument without a place is
    // ignored. In the last case :b, :c and :d stand inside a literal and comments; taken as
    // places, they would fail for want of a value.
    for (const Case& one : cases)
        EXPECT_EQ(read(m_desk, one.sql, {{"a", one.argument}, {"surplus", 0}}), one.answer) << one.sql.toStdString();
    // Blanks at the end of a text argument are normally cut, which is why "a  " finds 'a' above;
    // untrimmed keeps them.
    EXPECT_EQ(read(m_desk, "select :a", {Argument::untrimmed("a", "x ")}), "'x '");
}

TEST_F(Statements, EachTypeOfPostgresqlReadsAsItsKindOfValue)
{
    if (m_database.address().is_local())
        GTEST_SKIP() << "the types of PostgreSQL alone";
    // A value that fits no number or timestamp, such as NaN or a time of day without a date, reads
    // as text. Times are cut to milliseconds, so .1234 becomes .123.
    const std::vector<std::pair<QString, QString>> cases{
        {"select true, false, cast(7 as smallint), cast(-9000000000 as bigint)", "1 0 7 -9000000000"},
        {"select cast('NaN' as numeric), cast(1.50 as numeric(5,2)), cast(0.5 as float8)", "'NaN' 1.50 0.5"},
        {"select cast('ab ' as char(3)), cast('酒' as text), cast('12:30:05' as time)", "'ab ' '酒' '12:30:05.000'"},
        {"select cast('2024-02-01' as date), cast('2024-01-31 20:15:00.5' as timestamp)",
         "<2024-02-01 00:00:00.000> <2024-01-31 20:15:00.500>"},
        {"select cast('2024-01-31 20:15:00.1234' as timestamp), cast('0999-01-31 20:15' as timestamp)",
         "<2024-01-31 20:15:00.123> <0999-01-31 20:15:00.000>"},
    };
    for (const auto& [sql, answer] : cases)
        EXPECT_EQ(read(m_desk, sql), answer) << sql.toStdString();
}

TEST_F(Statements, ColumnsStoreWhatFitsAndRefuseTheRest)
{
    struct Case {
        QString column;
        Value given;
        QString stored; ///< empty when the value is refused
    };
    // A number is rounded to the places of its column, a half away from zero: 1.00005 becomes
    // 1.0001 and 2.5 becomes 3. The whole part must still fit: decimal(15,4) leaves 11 digits
    // before the point, and 100000000000 has 12. A varchar counts characters, not bytes, so four
    // Chinese characters fit into varchar(4).
    const std::vector<Case> cases{
        {"name", "四个汉字", "'四个汉字'"},
        {"name", "abcde", ""},
        {"name", QString("a") + QChar(0), ""},
        {"amount", number("1.00005"), "1.0001"},
        {"amount", number("-2.00004"), "-2.0000"},
        {"amount", number("100000000000"), ""},
        {"amount", "abc", ""},
        {"serial", number("2.5"), "3"},
        {"serial", number("1000000000000000000"), ""},
        {"at", "2024-03-05 08:00", "<2024-03-05 08:00:00.000>"},
        {"at", "soon", ""},
        {"at", DateTime(), ""},
    };
    ASSERT_TRUE(is_done(add_line(m_desk, 1)));
    for (const Case& one : cases) {
        SCOPED_TRACE((one.column + " = " + one.given.text()).toStdString());
        // All cases update the same line in one transaction, so a refused value must not end it or
        // the later cases would fail too.
        const Outcome outcome = m_desk.execute("update line set " + one.column + " = :a", {{"a", one.given}});
        EXPECT_EQ(outcome.failed(), one.stored.isEmpty());
        if (outcome) {
            // What was read back must find its row again, or a keyed update would miss it.
            const Value stored = m_desk.select_row("select " + one.column + " from line").value();
            EXPECT_EQ(read(m_desk, QString("select %1 from line where %1 = :a").arg(one.column), {{"a", stored}}),
                      one.stored);
        }
    }
    // SQLite by itself would fill a null integer key with the next free number, so the refusal has
    // to be the same as PostgreSQL's.
    EXPECT_EQ(add_line(m_desk, {}).code, Outcome::null_refused);
    // The largest 32-bit integer is 2147483647. SQLite's own integer would hold this id,
    // PostgreSQL's would not.
    EXPECT_TRUE(add_line(m_desk, 3'000'000'000).failed());
}

TEST_F(Statements, AHundredThousandAmountsAddUpExactly)
{
    // The counter yields 1 to 100000, one line each. 12345.6789 times 100000 is exactly
    // 1234567890, while a sum in binary fractions could drift away from it.
    const Outcome inserted =
        m_desk.execute("with recursive counter(n) as (select 1 union all select n + 1 from counter where n < 100000) "
                       "insert into line (id, amount) select n, :amount from counter",
                       {{"amount", number("12345.6789")}});
    EXPECT_EQ(inserted.rows_touched, 100'000);
    EXPECT_EQ(read(m_desk, "select sum(amount), sum(amount * 0.1) from line"), "1234567890 123456789");
}

TEST_F(Statements, OutcomesTellNoRowFromSeveralAndCountWhatWasTouched)
{
    EXPECT_EQ(m_desk.select_row("select id from line").status, Outcome::Status::no_row);
    ASSERT_TRUE(add_line(m_desk, 1) && add_line(m_desk, 2));
    const RowOutcome several = m_desk.select_row("select id from line");
    EXPECT_TRUE(several.failed());
    // With several rows no value is handed out, so a caller that overlooks the failure does not
    // work with whichever row came first.
    EXPECT_TRUE(several.value().is_null());

    EXPECT_EQ(m_desk.execute("update line set amount = 0.12345").rows_touched, 2);
    // A delete that finds nothing still succeeds; only rows_touched tells it from one that did
    // something.
    const Outcome none = m_desk.execute("delete from line where id = 9");
    EXPECT_TRUE(is_done(none));
    EXPECT_EQ(none.rows_touched, 0);
}

TEST_F(Statements, ATableAnswersWithItsColumnsEvenAfterTheyChange)
{
    ASSERT_TRUE(is_done(add_line(m_desk, 1)));
    const auto described = [&](const QString& sql) {
        QStringList columns;
        for (const auto& [name, type] : m_desk.select_table(sql).columns) {
            // The names are picked by the number of the kind, so this list must keep the order of
            // Value::Kind.
            const QStringList kinds{"null", "text", "number", "time"};
            columns << QString("%1 %2 %3,%4")
                           .arg(name, kinds[static_cast<int>(type.kind)])
                           .arg(type.width)
                           .arg(type.places);
        }
        return columns.join("; ");
    };
    // The integer id is described just like decimal(18,0). Places of -1 mean that none are fixed,
    // as for texts, times and computed numbers.
    const QString all = "id number 18,0; name text 4,-1; amount number 15,4; serial number 18,0; at time 0,-1";
    // No line has the id 0, so the columns must be known without a row to look at.
    EXPECT_EQ(described("select * from line where id = 0"), all);
    EXPECT_EQ(described("select id * 1.5 as half, server_now() as at from line"), "half number 0,-1; at time 0,-1");

    ASSERT_TRUE(is_done(m_desk.execute("alter table line add note varchar(9)")));
    // This is the same SQL text as before the change, so columns remembered from the first run
    // would show up here.
    EXPECT_EQ(described("select * from line where id = 0"), all + "; note text 9,-1");
}

TEST_F(Statements, ATimeIsNotShiftedEvenInAnHourThatTheZoneSkips)
{
    const QByteArray zone = qgetenv("TZ");
    // The guard puts the zone back even when an ASSERT leaves the test early. A null array means
    // that TZ was not set, which differs from set but empty.
    const auto restore = qScopeGuard([&] {
        zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    });
    // In this zone summer time begins on the last Sunday of March, when 02:00 jumps to 03:00. In
    // 2024 that is the 31st, so 02:30 does not exist there and a detour through local time would
    // move it.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    // The C library takes over a changed TZ when tzset is called.
    tzset();

    ASSERT_TRUE(
        is_done(m_desk.execute("insert into line (id, at) values (1, :at)", {{"at", moment("2024-03-31 02:30")}})));
    EXPECT_EQ(read(m_desk, "select at from line"), "<2024-03-31 02:30:00.000>");
}

} // namespace
