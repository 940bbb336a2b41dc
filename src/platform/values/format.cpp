/*
 * Turns a Value into display text. format_value() chooses the path by the value's kind and the
 * placeholders in the format: a number goes to format_number(), which cuts out the placeholder
 * part for format_digits(), and a time goes to format_time(). A format that does not suit the kind
 * falls back to format_plainly(), which uses format_time() as well. Nothing is kept between calls.
 */
#include "platform/values/format.h"

#include <algorithm>
#include <array>

namespace {

constexpr auto any_case = Qt::CaseInsensitive;
constexpr int plain_places = 2;

bool is_digit_placeholder(QChar character)
{
    return character == u'#' || character == u'0';
}

bool is_number_format(const QString& format)
{
    return std::ranges::any_of(format, is_digit_placeholder);
}

bool is_time_format(const QString& format)
{
    // The letters must be doubled to count, so "h:m" is constant text; in "h:mm" the single h is
    // filled in too.
    static constexpr std::array<QStringView, 7> placeholders{u"yy", u"mm",          u"dd",    u"hh",
                                                             u"ss", u"[shortdate]", u"[time]"};
    return std::ranges::any_of(placeholders, [&](QStringView one) { return format.contains(one, any_case); });
}

Decimal with_places_at_most(const Decimal& number, qsizetype places)
{
    return places < number.scale() ? number.rounded(static_cast<int>(places)) : number;
}

/// `pattern` is the part of a format from its first placeholder to its last.
QString format_digits(const Decimal& number, const QString& pattern)
{
    const QString whole_pattern = pattern.section(u'.', 0, 0);
    const QString fraction_pattern = pattern.section(u'.', 1);
    // Normalizing drops the zeros that '#' must not show, and the padding below puts back those
    // that '0' asks for: 12.50 gives "12.5" under "#.##" and "12.50" under "#.00".
    const Decimal shown = with_places_at_most(number, fraction_pattern.size()).normalized();
    const QString digits = shown.abs().to_string();

    QString whole = digits.section(u'.', 0, 0).rightJustified(whole_pattern.count(u'0'), u'0');
    if (whole_pattern.contains(u',')) {
        // Working from the right keeps the remaining positions valid: 1234567 gets a comma at 4,
        // then at 1, and becomes 1,234,567.
        for (qsizetype position = whole.size() - 3; position > 0; position -= 3)
            whole.insert(position, u',');
    }
    // With no '0' in the fraction, lastIndexOf() gives -1 and the width is 0, so nothing is
    // padded.
    const QString fraction = digits.section(u'.', 1).leftJustified(fraction_pattern.lastIndexOf(u'0') + 1, u'0');
    // The sign is that of the rounded number, so -0.001 under "#.00" shows no minus.
    return (shown.is_negative() ? "-" : "") + whole + (fraction.isEmpty() ? "" : ".") + fraction;
}

QString format_number(const Decimal& number, const QString& format)
{
    // The format must contain a placeholder, which format_value() checks first. A point just
    // before it belongs to the pattern, as in ".00".
    qsizetype start = std::ranges::find_if(format, is_digit_placeholder) - format.begin();
    if (start > 0 && format[start - 1] == u'.')
        --start;
    const qsizetype end = std::max(format.lastIndexOf(u'#'), format.lastIndexOf(u'0')) + 1;
    return format.first(start) + format_digits(number, format.sliced(start, end - start)) + format.sliced(end);
}

/// What a run of `length` times `letter` stands for; nothing when it is ordinary text.
std::optional<int> time_field(const DateTime& time, QChar letter, qsizetype length, bool after_hour)
{
    switch (letter.unicode()) {
    case u'y':
        return length > 2 ? time.date.year() : time.date.year() % 100;
    case u'm':
        return after_hour ? time.time.minute() : time.date.month();
    case u'd':
        return time.date.day();
    case u'h':
        return time.time.hour();
    case u's':
        return time.time.second();
    case u'f':
        return time.time.msec();
    default:
        return std::nullopt;
    }
}

QString format_time(const DateTime& time, QString format)
{
    if (!time.date.isValid())
        return {};
    // Expanded before the scan, which would otherwise take the letters inside the brackets for
    // fields.
    format.replace("[shortdate]", "yyyy-mm-dd", any_case).replace("[time]", "hh:mm:ss", any_case);

    QString text;
    bool after_hour = false;
    for (qsizetype start = 0, end = 0; start < format.size(); start = end) {
        const QChar letter = format.at(start).toLower();
        while (end < format.size() && format.at(end).toLower() == letter)
            ++end;
        if (const auto field = time_field(time, letter, end - start, after_hour)) {
            text += QString::number(*field).rightJustified(end - start, u'0');
            // Ordinary text leaves this flag alone, so the colon in "hh:mm" does not turn the
            // minutes back into a month; any other field clears it.
            after_hour = letter == u'h';
        } else {
            text += QStringView(format).sliced(start, end - start);
        }
    }
    return text;
}

QString format_plainly(const Value& value)
{
    if (value.kind() == Value::Kind::number)
        return with_places_at_most(value.number(), plain_places).to_string();
    if (value.kind() == Value::Kind::time)
        return format_time(value.time(), "[shortdate] [time]");
    return value.text();
}

} // namespace

QString format_value(const Value& value, const QString& format)
{
    if (value.is_null() || format.isEmpty())
        return format_plainly(value);

    const bool is_number = value.kind() == Value::Kind::number;
    // "[general]" has no placeholder that the tests below know, so it would be shown as constant
    // text if it got that far.
    if (format.compare(u"[general]", any_case) == 0)
        return is_number ? value.number().normalized().to_string() : format_plainly(value);
    if (is_number && is_number_format(format))
        return format_number(value.number(), format);
    if (value.kind() == Value::Kind::time && is_time_format(format))
        return format_time(value.time(), format);
    // Placeholders of the wrong kind are ignored: the text "abc" under "#.00" shows as "abc", but
    // under "N/A" it shows as "N/A".
    return is_number_format(format) || is_time_format(format) ? format_plainly(value) : format;
}
