/*
 * Checks the values that rows are made of: exact decimals, the parsing of typed text by column
 * type, sort orders, the packed form of a row and the formats for display. Nearly every test is a
 * table of inputs with the expected text, run through one loop, so a new case is a new line in the
 * table. Results are mostly compared as text because equal decimals may differ in their places, as
 * 12.50 and 12.5 do.
 */
#include "platform/values/format.h"
#include "platform/values/gbk.h"
#include "platform/values/packed_row.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

// For text that is known to be a decimal; what may be refused goes through Decimal::parse itself.
Decimal number(const QString& text)
{
    return Decimal::parse(text).value();
}

// The most digits that a Decimal holds: one more is refused by parse, and adding 1 overflows.
const QString largest(38, u'9');

TEST(Values, DecimalsAreExactKeepTheirPlacesAndRoundAwayFromZero)
{
    // A sum keeps the longer places, 0.1 + 0.20 = 0.30, and a product adds them up, 1.5 * -12.50 =
    // -18.750. A quotient drops trailing zeros, 10.00 / 4 = 2.5. Halves round away from zero on
    // both sides, and what rounds to zero loses its minus sign.
    const std::vector<std::pair<Decimal, QString>> cases{
        {number(" +.50 "), "0.50"},
        {number("-0.0"), "0.0"},
        {number("-" + largest), "-" + largest},
        {number("0." + largest), "0." + largest},
        {UINT64_MAX, "18446744073709551615"},
        {number("0.1") + number("0.20"), "0.30"},
        {number("1.5") - 2, "-0.5"},
        {number("1.5") * number("-12.50"), "-18.750"},
        {number("10.00") / 4, "2.5"},
        {Decimal(100) / number("0.01"), "10000"},
        {Decimal(-2) / 3, "-0.666666666666666667"},
        {number(largest) / number(largest.chopped(1) + "8"), "1"},
        {((Decimal(1000) / 3) * (Decimal(1000) / 3)).rounded(4), "111111.1111"},
        {number("2.345").rounded(2), "2.35"},
        {number("-2.345").rounded(2), "-2.35"},
        {number("-0.004").rounded(2), "0.00"},
        {number("100.00").normalized(), "100"},
    };
    for (const auto& [result, text] : cases)
        EXPECT_EQ(result.to_string(), text);
    EXPECT_EQ(number("12.50"), number("12.5"));
    EXPECT_LT(number("-" + largest), number("-0.001"));
    EXPECT_LT(number("0.001"), number(largest));
    // Cuts the fraction off towards zero, where rounding would give -8.
    EXPECT_EQ(number("-7.9").to_integer(), -7);
}

TEST(Values, WhatIsNoDecimalOrTooLargeIsAnError)
{
    for (const QString& text : QStringList{"", "-", ".", "1.2.3", "1e3", "1,000", "1 2", "１", largest + "9"})
        EXPECT_FALSE(Decimal::parse(text)) << text.toStdString();
    EXPECT_THROW(number(largest) + 1, std::overflow_error);
    EXPECT_THROW(number(largest) + number(largest), std::overflow_error);
    EXPECT_THROW(number(largest) * -2, std::overflow_error);
    EXPECT_THROW(number(largest) / number("0.1"), std::overflow_error);
    // A zero divisor is told apart from a result that is too large, also when the zero is written
    // with places.
    EXPECT_THROW(Decimal(1) / number("0.0"), std::domain_error);
    // Beyond 64 bits the conversion gives no value instead of throwing.
    EXPECT_FALSE(number(largest).to_integer());
}

TEST(Values, TypedTextBecomesAValueOnlyWhenItFitsItsColumn)
{
    // Text width counts characters, not UTF-16 units: 酒𠀀 takes three units and fits a width of 2.
    // Money is rounded before its width is checked, so 99999999999.99995 becomes 100000000000.0000
    // and is refused for the extra digit.
    const std::vector<std::tuple<ColumnType, QString, QString>> cases{
        {ColumnType::text(2), "酒𠀀", "酒𠀀"},
        {ColumnType::text(2), "abc", "refused"},
        {ColumnType::text(), "", ""},
        {ColumnType::money(), " ", "null"},
        {ColumnType::money(), "1.23455", "1.2346"},
        {ColumnType::money(), "99999999999.99995", "refused"},
        {ColumnType::money(), largest, "refused"},
        {ColumnType::whole(), "12a", "refused"},
        {ColumnType::time(), "2024.2.29", "2024-02-29 00:00:00.000"},
        {ColumnType::time(), "2024/01/02 3:04:05.6", "2024-01-02 03:04:05.600"},
        {ColumnType::time(), "2023-02-29", "refused"},
        {ColumnType::time(), "2024-01-02 24:00", "refused"},
        {ColumnType::time(), "2024-01-02x", "refused"},
    };
    for (const auto& [type, typed, expected] : cases) {
        const auto value = type.parse(typed);
        EXPECT_EQ(!value ? "refused" : value->is_null() ? "null" : value->text(), expected) << typed.toStdString();
    }
}

TEST(Values, TextsSortByCodePointAfterNullOrByPinyinOnRequest)
{
    // By UTF-16 units 𠀀, stored as surrogates, would come before the full-width comma at U+FF0C;
    // by code point it comes after.
    EXPECT_TRUE(std::ranges::is_sorted(Row{{}, "", "B", "a", "ab", "酒", "，", "𠀀"}));
    EXPECT_NE(Value(), Value(QString()));
    // The Hangul syllable has no place in GBK and sorts behind everything that has one.
    EXPECT_TRUE(std::ranges::is_sorted(QStringList{"z", "啊", "茶", "茶水", "酒", "中", "한"}, gbk_less));
    EXPECT_FALSE(gbk_less("酒", "酒"));
}

TEST(Values, APackedRowGivesBackEveryValueExactly)
{
    const QDate day(2024, 2, 29);
    // The integers lie just past what one, two and four signed bytes hold, or at the edge, and the
    // dates and times cover missing halves and a day number beyond 32 bits.
    const Row values{
        {},
        "",
        number("7"), // a text after a single byte starts one byte later, at an even offset
        "酒𠀀 ",
        127,
        -129,
        32768,
        std::int64_t{1} << 40,
        INT64_MIN,
        number("12.50"),
        number("-0.0001"),
        number(largest),
        number("-0." + largest.chopped(1)),
        DateTime{day, QTime(23, 59, 59, 999)},
        DateTime{day},
        DateTime{},
        DateTime{day, QTime()},
        DateTime{QDate::fromJulianDay(std::int64_t{1} << 33), QTime(1, 2)},
        QString(70'000, u'长'), // beyond the reach of two-byte offsets
        "end",
    };
    const PackedRow packed(values);
    ASSERT_EQ(packed.size(), values.size());
    for (std::size_t column = 0; column < values.size(); ++column) {
        const Value value = packed.value(column);
        EXPECT_EQ(value, values[column]) << column;
        EXPECT_EQ(value.text(), values[column].text()) << column; // 12.50 keeps its places
    }
    // A column past the end reads as null.
    EXPECT_EQ(packed.value(values.size()), Value());
    // The long text affects the offsets of the row above, so the first four values are packed
    // again in a row short enough for two-byte ones.
    const Row first_four(values.begin(), values.begin() + 4);
    EXPECT_EQ(PackedRow(first_four).values(), first_four);
    EXPECT_EQ(PackedRow(Row{}).size(), 0);
    EXPECT_TRUE(PackedRow().is_empty());
}

TEST(Values, FormatsShowNumbersAndTimes)
{
    const Value time = DateTime::parse(u"2024-03-05 07:08:09.010").value();
    // In a format for times, mm is the month after the year and the minutes after hh. Null shows
    // as nothing, and optional places vanish after rounding: 99.999 under "#.##" becomes 100.
    const std::vector<std::tuple<Value, QString, QString>> cases{
        {0, "#.00", "0.00"},
        {number("0.5"), "#.00", "0.50"},
        {number("-0.004"), "#.00", "0.00"},
        {number("12.5000"), "#.##", "12.5"},
        {number("99.999"), "#.##", "100"},
        {number("-123456.785"), "###,###.00", "-123,456.79"},
        {1234567, "¥#,##0元", "¥1,234,567元"},
        {7, "000", "007"},
        {number("1.2340"), "[GENERAL]", "1.234"},
        {number("12.5000"), "", "12.50"},
        {12, "", "12"},
        {{}, "#.00", ""},
        {time, "yyyy.mm.dd hh:mm", "2024.03.05 07:08"},
        {time, "yy年m月d日", "24年3月5日"},
        {time, "[shortdate] [time]", "2024-03-05 07:08:09"},
        {"007", "[general]", "007"},
        {"secret", "****", "****"},
    };
    for (const auto& [value, format, shown] : cases)
        EXPECT_EQ(format_value(value, format), shown) << format.toStdString();
}

} // namespace
