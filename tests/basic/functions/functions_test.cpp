/*
 * Checks the helper functions that turn numbers into Chinese words, scramble text, find initials
 * and markers and issue serial numbers. Most run on plain values, while the initials need rows in
 * the table hzk and the serials need the server's clock and the last serial kept in gstrcurdate.
 * The edge cases cover rounding, length limits, null against empty, and failure.
 */
#include "basic/functions/chinese_numerals.h"
#include "basic/functions/chinese_text.h"
#include "basic/functions/gf_get_xh.h"
#include "basic/functions/scrambling.h"
#include "support/window_test.h"

namespace {

using Cases = std::vector<std::pair<QString, QString>>;

class UtilityFunctions : public WindowTest {};

TEST_F(UtilityFunctions, WriteMoneyInCapitals)
{
    // Amounts are rounded to two places, halves away from zero, before they are written: 12.345
    // becomes 12.35 and 99999.995 becomes 100000. The sign is decided after that, so -0.004 is a
    // plain zero. A gap between digits is bridged by one 零, as in 100.05.
    const Cases cases{
        {"0", "零元整"},
        {"0.05", "零伍分"},
        {"0.5", "伍角"},
        {"-0.004", "零元整"},
        {"-10.5", "负壹拾元伍角"},
        {"100.05", "壹佰元零伍分"},
        {"12.345", "壹拾贰元叁角伍分"},
        {"1020.3", "壹仟零贰拾元叁角"},
        {"10001", "壹万零壹元整"},
        {"99999.995", "壹拾万元整"},
        {"100000001", "壹亿零壹元整"},
        {"100001000", "壹亿零壹仟元整"},
        {"100010000", "壹亿零壹万元整"},
        {"1000000000000", "壹万亿元整"},
        {"10000000000000000", "壹亿亿元整"},
        {"12345678901234567", "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖亿零壹佰贰拾叁万肆仟伍佰陆拾柒元整"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(decimaltocn(*Decimal::parse(number), NumeralForm::money), text);

    // The last value has 17 whole digits but rounds up to 18, so the length has to be checked
    // after rounding.
    for (const Value& refused : {Value(), Value("100000000000000000"), Value("99999999999999999.995")}) {
        expect_box("错误", "转换为人民币大写的数字整数位数最大17位!");
        EXPECT_EQ(decimaltocn(refused, NumeralForm::money), "");
    }
}

TEST_F(UtilityFunctions, WriteNumbersDigitByDigit)
{
    // A fraction of zeros is dropped, but in any other fraction the final zero is kept, as in
    // 0.50.
    const Cases cases{{"0", "零"}, {"12.345", "壹拾贰点叁肆伍"}, {"12.00", "壹拾贰"}, {"0.50", "零点伍零"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(decimaltocn(*Decimal::parse(number), NumeralForm::digits), text);

    // Words exist for 1 to 12; zero, 13 and null give an empty text.
    EXPECT_EQ(get_number_to_chinese(1) + get_number_to_chinese(12), "一十二");
    EXPECT_EQ(get_number_to_chinese(0) + get_number_to_chinese(13) + get_number_to_chinese({}), "");
}

TEST_F(UtilityFunctions, ScrambleFortyBytesAndNoticeDamage)
{
    const QString form = make_password("密码a").text();
    ASSERT_TRUE(QRegularExpression("^[0-9]{400}$").match(form).hasMatch());
    const QString hidden = unmake_password(form).text();
    EXPECT_TRUE(hidden.startsWith("密码a"));
    // The text takes 5 bytes in GBK, two for each Chinese character and one for the letter.
    // Filling up to 40 bytes adds 35 characters, and 3 + 35 make 38.
    EXPECT_EQ(hidden.size(), 38);
    EXPECT_EQ(unmake_password(make_password(QString(45, 'x'))), Value(QString(40, 'x')));

    // Alters one digit at a time, so there is no position where damage goes unnoticed.
    for (int position = 0; position < form.size(); ++position) {
        QString damaged = form;
        damaged[position] = form[position] == '0' ? u'1' : u'0';
        EXPECT_EQ(unmake_password(damaged), Value("")) << position;
    }
    // Null stays null and empty stays empty; neither is filled up to forty bytes.
    for (const Value& nothing : {Value(), Value("")}) {
        EXPECT_EQ(make_password(nothing), nothing);
        EXPECT_EQ(unmake_password(nothing), nothing);
    }
}

TEST_F(UtilityFunctions, FindInitialsAndMarkers)
{
    sql("insert into hzk (hz, pym) values ('啤', 'pi'), ('酒', 'jiu'), ('长', 'zhang'), ('长', 'chang')");
    // Signs and blanks are left out, and so is 冰, which has no row in the table. 长 has two
    // readings and gives C, although zhang was inserted first. The last case stops at twelve
    // letters: eleven from the Latin text and one for 啤.
    const Cases cases{{"", ""}, {"a b-'3", "AB3"}, {"啤冰酒", "PJ"}, {"长", "C"}, {"abcdefghijk啤酒", "ABCDEFGHIJKP"}};
    for (const auto& [name, initials] : cases)
        EXPECT_EQ(f_get_hzk(name), initials);

    EXPECT_TRUE(gf_check_chinese_char("abc酒"));
    EXPECT_FALSE(gf_check_chinese_char("abc"));
    EXPECT_EQ(gf_get_midstr("a=b=c", "="), Value("a"));
    EXPECT_EQ(gf_get_midstr("=a", "="), Value(""));
    EXPECT_EQ(gf_get_midstr("丂a", "@"), Value("丂a")); // the second GBK byte of 丂 is "@"
    EXPECT_EQ(gf_get_midstr("a", {}), Value());
}

TEST_F(UtilityFunctions, IssueRisingSerialsAndNeverHang)
{
    globals().gstrcurdate = sqlca().now().value().time().date.toString("yyyy.MM.dd");
    QString last;
    for (int count = 0; count < 20; ++count) {
        const QString serial = gf_get_xh();
        EXPECT_TRUE(QRegularExpression(R"(^\d{14}\.\d{3}$)").match(serial).hasMatch());
        // The serials have a fixed width, so comparing them as text is the same as comparing them
        // in time.
        EXPECT_GT(serial, last);
        last = serial;
    }

    fail_step(1);
    EXPECT_EQ(gf_get_xh(), "");
    // A failed call must leave the last serial in place, since the next one has to rise above it.
    EXPECT_EQ(globals().gstrcurdate, last);

    // No server time can rise above this serial, so waiting for a later one would not end. The
    // function has to give up with an empty text.
    globals().gstrcurdate = "99991231000000.000";
    EXPECT_EQ(gf_get_xh(), "");
}

} // namespace
