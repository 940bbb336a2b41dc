/*
 * Checks how amounts of money are written out in Chinese capital figures, by comparing whole
 * results for zeros, groups, signs and the limits of the range.
 */
#include "velmora/functions/trun_rmb.h"

#include "platform/values/value.h"
#include "support/printers.h"

#include <gtest/gtest.h>

TEST(CapitalFigures, WriteZerosGroupsSignsAndLimits)
{
    // Amounts are rounded to two places first, half away from zero: 0.005 is written as 0.01,
    // while 0.004 gives an empty text. 999999999999.995 would round up to a thirteenth digit,
    // which has no wording, so it is empty too.
    const std::vector<std::pair<QString, QString>> cases{
        {"0", ""},
        {"0.004", ""},
        {"-0.004", ""},
        {"0.005", "壹分"},
        {"-0.05", "负伍分"},
        {"0.5", "伍角整"},
        {"9.995", "壹拾元整"},
        {"10.50", "壹拾元零伍角整"},
        {"1001", "壹仟零壹元整"},
        {"1000.01", "壹仟元零壹分"},
        {"1234.5600", "壹仟贰佰叁拾肆元伍角陆分"},
        {"-1001.5", "负壹仟零壹元伍角整"},
        {"100000", "壹拾万元整"},
        {"200000.08", "贰拾万元零捌分"},
        {"1010101", "壹佰零壹万零壹佰零壹元整"},
        {"100000000", "壹亿元整"},
        {"100000001", "壹亿零壹元整"},
        {"100010000", "壹亿零壹万元整"},
        {"100000000000", "壹仟亿元整"},
        {"-100000000000", "负壹仟亿元整"},
        {"-999999999999.99", "负玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
        {"999999999999.995", ""},
        {"-999999999999.995", ""},
    };
    for (const auto& [amount, words] : cases)
        EXPECT_EQ(trun_rmb(*Decimal::parse(amount)), words) << qPrintable(amount);
}

// A checkout records its totals in a column of money, and the bill writes each of them, the most negative included.
TEST(CapitalFigures, WriteTheLargestAmountsThatMoneyHoldsOfEitherSign)
{
    const ColumnType money = ColumnType::money();
    // All nines, as many as the column holds. Rounding to two places carries through them to
    // 100000000000, hence the round sum expected below.
    const QString largest = QString(money.width - money.places, u'9') + "." + QString(money.places, u'9');
    ASSERT_TRUE(money.fits(*Decimal::parse(largest)));
    EXPECT_EQ(trun_rmb(*Decimal::parse(largest)), "壹仟亿元整");
    EXPECT_EQ(trun_rmb(*Decimal::parse("-" + largest)), "负壹仟亿元整");
}
