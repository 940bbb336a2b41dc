/*
 * Writes an amount in words from right to left, pairing each digit with the place name at the same
 * distance from the end and putting the pieces in front of what is there.
 */
#include "velmora/functions/trun_rmb.h"

namespace {

constexpr QStringView figures = u"零壹贰叁肆伍陆柒捌玖";
/// By position from the right end of "0.00", the point included.
constexpr QStringView places = u"分角.元拾佰仟万拾佰仟亿拾佰仟";

/// Whether a place is written although its digit is 0. `higher` holds the digits to its left.
bool closes_group(QChar place, QStringView higher)
{
    // 0.50 has nothing before its 元, so that is left out, while 10.00 keeps it. 万 is kept in
    // 100000 (壹拾万元整) but dropped in 100000000 (壹亿元整), where its whole group is zeros.
    if (place == u'元')
        return !higher.isEmpty();
    return (place == u'万' || place == u'亿') && !higher.endsWith(u"000");
}

} // namespace

QString trun_rmb(const Decimal& ad_number)
{
    if (ad_number.whole_digits() > places.size())
        return {};
    const Decimal amount = ad_number.rounded(2);
    const QString digits = amount.abs().to_string();
    // Checked again because rounding can add a digit: 999999999999.999 becomes 1000000000000.00,
    // which is 16 characters against 15 places.
    if (amount.is_zero() || digits.size() > places.size())
        return {};

    // Decides whether a 零 may be written: 1.05 is 壹元零伍分, but 0.05 is just 伍分.
    const bool has_yuan = amount.whole_digits() > 0;
    QString words = digits.endsWith('0') ? "整" : "";
    bool follows_figure = false;
    for (qsizetype position = 0; position < digits.size(); ++position) {
        const QStringView higher = QStringView(digits).chopped(position + 1);
        const QChar digit = digits[higher.size()];
        const QChar place = places[position];
        // Skipping the point leaves follows_figure as it was, so the digit before the point still
        // sees the one after it: 10.50 is 壹拾元零伍角整.
        if (digit == '.')
            continue;
        if (digit != '0') {
            words.prepend(place).prepend(figures[digit.digitValue()]);
        } else {
            // Only the zero next to a figure on its right writes 零, so a run of zeros gives one
            // and trailing zeros give none.
            if (follows_figure && has_yuan)
                words.prepend(figures[0]);
            if (closes_group(place, higher))
                words.prepend(place);
        }
        follows_figure = digit != '0';
    }
    return amount.is_negative() ? "负" + words : words;
}
