/*
 * Reads, writes and compares wall clock values. `parse` lets a Reader take the parts off the front
 * of the text one after the other. A missing part does not stop it but becomes -1, which makes the
 * date or time invalid, so that one check at the end covers all failures.
 */
#include "platform/values/date_time.h"

#include <QDateTime>

namespace {

/// Takes numbers and separators off the front of a text.
struct Reader {
    QStringView rest;

    bool at_digit() const { return !rest.isEmpty() && rest.front() >= u'0' && rest.front() <= u'9'; }

    bool skip(QStringView separators)
    {
        if (rest.isEmpty() || !separators.contains(rest.front()))
            return false;
        rest = rest.sliced(1);
        return true;
    }

    /// -1, which no date or time accepts, when there are too few digits.
    int number(int fewest_digits, int most_digits)
    {
        int value = 0;
        int digits = 0;
        for (; digits < most_digits && at_digit(); ++digits, rest = rest.sliced(1))
            value = value * 10 + (rest.front().unicode() - u'0');
        return digits < fewest_digits ? -1 : value;
    }

    int number_after(QStringView separators) { return skip(separators) ? number(1, 2) : -1; }

    int milliseconds()
    {
        if (!at_digit())
            return -1;
        // The digits weigh 100, 10 and 1: ".5" is 500 and ".05" is 50. From the fourth digit on
        // `unit` is 0, so further digits are read but cut off, not rounded.
        int value = 0;
        for (int unit = 100; at_digit(); unit /= 10)
            value += unit * number(1, 1);
        return value;
    }
};

QTime read_time(Reader& reader)
{
    reader.rest = reader.rest.trimmed();
    const int hour = reader.number(1, 2);
    const int minute = reader.number_after(u":");
    // Seconds may be left out, as in "9:05". In "9:05.5" the ".5" stays in `rest`, and `parse`
    // refuses the text.
    if (!reader.skip(u":"))
        return {hour, minute};
    const int second = reader.number(1, 2);
    return {hour, minute, second, reader.skip(u".") ? reader.milliseconds() : 0};
}

} // namespace

DateTime DateTime::now()
{
    // The clock is read once: with two readings around midnight, the date and the time could
    // belong to different days.
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date(), now.time()};
}

std::optional<DateTime> DateTime::parse(QStringView text)
{
    Reader reader{text.trimmed()};
    const int year = reader.number(4, 4);
    const int month = reader.number_after(u"-./");
    const int day = reader.number_after(u"-./");
    DateTime result{QDate(year, month, day)};
    if (reader.skip(u" "))
        result.time = read_time(reader);
    // The year needs its own test because QDate takes -1 as a valid year before the common era.
    // Text left over, as in "2024-01-02x", is refused as well.
    if (year < 1 || !result.date.isValid() || !result.time.isValid() || !reader.rest.isEmpty())
        return std::nullopt;
    return result;
}

QString DateTime::to_string() const
{
    if (!date.isValid())
        return {};
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d.%03d", date.year(), date.month(), date.day(), time.hour(),
                             time.minute(), time.second(), time.msec());
}

std::strong_ordering operator<=>(const DateTime& left, const DateTime& right)
{
    if (left.date != right.date)
        return left.date.toJulianDay() <=> right.date.toJulianDay();
    return left.time.msecsSinceStartOfDay() <=> right.time.msecsSinceStartOfDay();
}
