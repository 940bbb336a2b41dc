#include "basic/functions/chinese_numerals.h"

#include "platform/ui/dialogs.h"

namespace {

constexpr int most_money_digits = 17;

QChar capital(QChar digit)
{
    return QStringView(u"零壹贰叁肆伍陆柒捌玖").at(digit.digitValue());
}

/// Up to four digits. Zeros before another digit read as one 零, and trailing ones as nothing.
QString group_text(const QString& digits)
{
    static const QStringList units{"", "拾", "佰", "仟"};
    QString text;
    for (qsizetype place = 0; place < digits.size(); ++place) {
        if (digits[place] == '0')
            continue;
        if (place > 0 && digits[place - 1] == '0')
            text += "零";
        text += capital(digits[place]) + units[digits.size() - 1 - place];
    }
    return text;
}

QString whole_text(const QString& digits)
{
    if (digits.size() <= 4)
        return digits == "0" ? "零" : group_text(digits);
    const QString units = group_text(digits.right(4));
    const QString myriads = group_text(digits.chopped(4).right(4));
    const QString high = digits.size() > 8 ? whole_text(digits.chopped(8)) + "亿" : QString();
    if (!myriads.isEmpty())
        return high + myriads + "万" + units;
    return high + (units.isEmpty() || units.startsWith("零") ? "" : "零") + units;
}

QString money_text(const QString& whole, const QString& cents)
{
    if (cents.isEmpty())
        return whole_text(whole) + "元整";
    QString text = whole == "0" ? QString() : whole_text(whole) + "元";
    text += capital(cents[0]);
    if (cents[0] != '0')
        text += "角";
    if (cents[1] != '0')
        text += capital(cents[1]) + QString("分");
    return text;
}

QString digits_text(const QString& whole, const QString& fraction)
{
    QString text = whole_text(whole) + (fraction.isEmpty() ? "" : "点");
    for (const QChar digit : fraction)
        text += capital(digit);
    return text;
}

/// Rounded to cents; nothing when there is no such amount.
std::optional<Decimal> amount_of(const Value& number)
{
    if (number.is_null() || number.number().whole_digits() > most_money_digits)
        return std::nullopt;
    const Decimal amount = number.number().rounded(2);
    return amount.whole_digits() > most_money_digits ? std::nullopt : std::optional(amount);
}

QString written(const Decimal& number, NumeralForm form)
{
    const QString plain = number.abs().to_string();
    const QString whole = plain.section('.', 0, 0);
    const QString fraction = number.normalized().scale() > 0 ? plain.section('.', 1) : QString();
    const QString sign = number.is_negative() ? "负" : "";
    return sign + (form == NumeralForm::money ? money_text(whole, fraction) : digits_text(whole, fraction));
}

} // namespace

QString decimaltocn(const Value& number, NumeralForm cntype)
{
    if (cntype == NumeralForm::digits)
        return number.is_null() ? QString() : written(number.number(), cntype);
    if (const std::optional<Decimal> amount = amount_of(number))
        return written(*amount, cntype);
    tell("错误", "转换为人民币大写的数字整数位数最大17位!");
    return {};
}

QString get_number_to_chinese(const Value& number1)
{
    static const QStringList ls_chinese{"一", "二", "三", "四", "五", "六", "七", "八", "九", "十", "十一", "十二"};
    return number1.integer() > 0 ? ls_chinese.value(number1.integer() - 1) : QString();
}
