// Whatever reads text that people wrote must answer any text, without a crash, a hang or a stray exception.
#include "platform/grid/row_set.h"
#include "platform/system/settings_file.h"
#include "platform/values/format.h"
#include "platform/values/gbk.h"
#include "support/random_input.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int inputs = 100'000;

// Values at the edges: 99999999999.99995 gains a twelfth whole digit if rounded to four decimals,
// 9223372036854775808 is one more than a signed 64-bit integer holds, and the last three fill 38
// digits.
const QStringList numbers{"0",
                          "-12.50",
                          ".5",
                          " 7 ",
                          "99999999999.99995",
                          "9223372036854775808",
                          QString(38, u'9'),
                          "-0." + QString(38, u'9'),
                          "0." + QString(37, u'0') + "1"};
// The last piece is a full-width five, which counts as a digit in Unicode but is not the ASCII
// character.
const QStringList number_pieces{"0", "1", "5", "9", "999999999", "000000000", ".", "-", "+", " ", "e", "５"};
const QStringList times{"2004-02-29 23:59:59.999", "0001.1.1", "9999/12/31 0:00"};
const QStringList time_pieces{"2004", "-", ".", "/", ":", " ", "0", "12", "31", "60"};

std::string quoted(const QString& text)
{
    return '"' + text.toStdString() + '"';
}

// Gives the expressions something to stumble over: an empty second row, a name with a quote and a
// wildcard, an amount of 38 nines that je * 2 cannot hold, and a computed field that refers to
// itself and would recurse without end if nothing stopped it.
void fill_with_awkward_rows(RowSet& rows)
{
    Layout layout;
    layout.columns = {{"name", ColumnType::text()}, {"je", ColumnType::decimal()}, {"day", ColumnType::time()}};
    layout.add(Band::detail, {field("name").drop_down({{"啤酒", "a"}}), computed("twice", "je * 2"),
                              computed("itself", "itself + 1")});
    rows.set_layout(layout);
    rows.load({{"a", Decimal::scaled(-1250, 2), *DateTime::parse(times[0])},
               {},
               {"酒%'", *Decimal::parse(QString(38, u'9')), *DateTime::parse(times[1])}});
}

/// Only a result too long to hold may throw.
void expect_exact_arithmetic(const Decimal& left, const Decimal& right)
try {
    EXPECT_EQ(left<right, right> left);
    EXPECT_EQ(left + right - right, left);
    EXPECT_EQ(left < right, (left - right).is_negative());
    // Up to 18 digits in all, the product is held exactly and dividing it gives the left number
    // back. For 12.5 and 7 the sum is 2 + 1 + 1 + 0 = 4.
    if (!right.is_zero() && left.whole_digits() + left.scale() + right.whole_digits() + right.scale() <= 18) {
        EXPECT_EQ(left * right / right, left);
    }
    // Beyond that limit the results are not compared; the calls merely have to return or throw the
    // one permitted exception.
    static_cast<void>(left * right);
    if (!right.is_zero())
        static_cast<void>(left / right);
} catch (const std::overflow_error&) {
    // An overflow ends the checks for this pair and is accepted only if the digits of both numbers
    // add up to more than 18.
    EXPECT_GT(left.whole_digits() + left.scale() + right.whole_digits() + right.scale(), 18);
}

} // namespace

TEST(BadExpressions, AreRefusedOrComputed)
{
    const QStringList samples{"if(getrow() = currentrow(), rgb(0,0,255), rgb(0,0,0))",
                              "left(name, :n) = :typed and not isnull(day)",
                              "sum(if(je > 0, je / 3, -twice) for all) + count(name for page) * max(je)",
                              "'第' + string(page(), '#,##0.00') + \"页\" + string(day, 'yyyy.mm.dd hh:mm')",
                              "trim(lookupdisplay(name)) like '%酒_%' or day <= '2004-01-01' or itself <> 1"};
    // Splitting at blanks cannot yield a blank as a piece, so blanks are appended separately,
    // three times to make them more frequent.
    const QStringList pieces = QString("( ) , ' \" : :n + - * / = <> >= not or and like if( sum( max( left( rgb( "
                                       "string( name je day twice itself 0 1.5 for all page")
                                   .split(u' ') +
                               numbers + QStringList{" ", " ", " "};
    const Arguments arguments{{"n", 1}, {"typed", "'"}};
    RandomInput random;
    RowSet rows;
    int accepted = 0;
    for (int input = 0; input < inputs; ++input) {
        // Up to 1000 inputs share the same rows, and each may sort them. A failure can therefore
        // depend on the inputs since the last refill.
        if (input % 1000 == 0)
            fill_with_awkward_rows(rows);
        const QString text = random.text(samples, pieces);
        SCOPED_TRACE(quoted(text));
        // A negative answer means that the expression was refused.
        accepted += rows.find_row(text, arguments) >= 0 ? 1 : 0;
        // Without arguments :n and :typed are unknown, so the text is tried again before it is
        // evaluated. The row runs from 0 to 4 while there are three, so rows that do not exist are
        // asked for as well.
        if (rows.find_row(text) >= 0)
            rows.evaluate(text, random.below(5));
        rows.set_sort(text);
    }
    // Guards the test itself: if nearly all inputs were refused, the evaluation would hardly be
    // exercised and the test would still pass.
    EXPECT_GT(accepted, inputs / 10) << "too few inputs get past the parser to try the evaluation";
}

TEST(BadFormats, StillShowEveryValue)
{
    const QStringList samples{"#.00", "￥###,###.##元", "[general]", "yyyy.mm.dd hh:mm:ss.fff", "[shortdate] [time]"};
    const QStringList pieces{"#", "0", ".", ",", "-", "%", "yy", "m", "d", "hh", "s", "f", "[", "]", "[time]", "年"};
    RandomInput random;
    for (int input = 0; input < inputs; ++input) {
        const QString format = random.text(samples, pieces);
        SCOPED_TRACE(quoted(format));
        // A text that is no number falls back to 0, so the format is tried in any case.
        const Value number = Decimal::parse(random.mutated(numbers, number_pieces)).value_or(0);
        const Value time = DateTime::parse(random.mutated(times, time_pieces)).value_or(DateTime());
        // A number has to show something under any format, and a null shows nothing. For times and
        // texts it is enough that the call returns.
        EXPECT_FALSE(format_value(number, format).isEmpty());
        format_value(time, format);
        format_value(format, format);
        EXPECT_TRUE(format_value({}, format).isEmpty());
    }
}

TEST(BadNumbers, AreRefusedOrExact)
{
    RandomInput random;
    Decimal previous;
    for (int input = 0; input < inputs && !HasFailure(); ++input) {
        const QString text = random.text(numbers, number_pieces);
        // Names the previous number too, since the arithmetic below works on the pair.
        SCOPED_TRACE(quoted(text) + " after " + quoted(previous.to_string()));
        if (const auto money = ColumnType::money().parse(text)) {
            EXPECT_LE(money->number().whole_digits(), 11);
        }
        if (const auto number = Decimal::parse(text)) {
            EXPECT_EQ(Decimal::parse(number->to_string()), number);
            // Pairs each number with the one accepted before it: exchange hands over the old value
            // and keeps the new one for the next round. The first partner is a default Decimal.
            expect_exact_arithmetic(*number, std::exchange(previous, *number));
        }
        if (const auto time = DateTime::parse(random.text(times, time_pieces))) {
            EXPECT_EQ(DateTime::parse(time->to_string()), time);
        }
    }
}

TEST(BadSettingsFiles, AreReadAsFarAsTheyGoAndNeverWrittenWrong)
{
    // Mixes both line endings, blanks around the equals sign, a comment and a last line without an
    // end.
    const QStringList samples{"[数据库连接]\r\nnt_server=.\r\n; 注释\r\nDatabase = 夜总会\r\n[其他]\nkey=1",
                              "user=张三"};
    const QStringList pieces{"[", "]", "=", ";", "\r", "\n", "\r\n", " ", "[数据库连接]", "Database", "\uFEFF", "😀"};
    const QTemporaryDir folder;
    QFile file(folder.filePath("settings.ini"));
    // Unbuffered, because read_lines opens the file by name while this handle is still open and
    // would miss bytes held back in a buffer.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    RandomInput random;
    for (int input = 0; input < inputs && !HasFailure(); ++input) {
        const QString text = random.text(samples, pieces);
        QByteArray bytes = random.one_in(2) ? to_gbk(text) : text.toUtf8();
        // One stray byte, possibly in the middle of a character, makes input that may be valid in
        // neither encoding.
        if (random.one_in(2))
            bytes.insert(random.below(bytes.size() + 1), static_cast<char>(random.below(256)));
        // Shown in hex because the bytes need not form readable text.
        SCOPED_TRACE(bytes.toHex().toStdString());
        // The same file is written over from the start, so it is cut to the new length; after 60
        // bytes, an input of 40 would otherwise keep the last 20.
        ASSERT_TRUE(file.seek(0) && file.write(bytes) == bytes.size() && file.resize(bytes.size()));

        const auto lines = read_lines(file.fileName());
        ASSERT_TRUE(lines);
        // A value ends with its line, whatever line endings the file mixes.
        EXPECT_FALSE(SettingsSection(file.fileName(), "数据库连接").value("database").contains(u'\n'));
        // Done for every 500th input. Refusing to write is allowed, but what is written has to
        // read back the same.
        if (input % 500 == 0 && write_lines(folder.filePath("copy.ini"), *lines)) {
            EXPECT_EQ(read_lines(folder.filePath("copy.ini")), lines);
        }
    }
}
