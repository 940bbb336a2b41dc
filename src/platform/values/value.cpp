/*
 * Reads a Value as text, number or time, orders values, and fits them to a column. The readers on
 * Value are lenient and give an empty text, zero or an empty time where nothing can be read.
 * ColumnType is stricter: convert() gives null for what it cannot read, fits() checks the width,
 * and parse() combines the two for typed input.
 */
#include "platform/values/value.h"

#include <algorithm>

namespace {

/// The most digits that a Decimal holds.
constexpr int decimal_digits = 38;

/// UTF-16 puts surrogate pairs before U+E000..U+FFFF; by code point they come last.
int code_point_rank(QChar unit)
{
    // Lifts surrogates above 0xFFFF: 0xD800 ranks as 0x1D800, after U+E000.
    return unit.isSurrogate() ? unit.unicode() + 0x10000 : unit.unicode();
}

std::weak_ordering compare_texts(const QString& left, const QString& right)
{
    const auto [in_left, in_right] = std::mismatch(left.begin(), left.end(), right.begin(), right.end());
    // One text is a prefix of the other, or they are equal, so the length decides.
    if (in_left == left.end() || in_right == right.end())
        return left.size() <=> right.size();
    return code_point_rank(*in_left) <=> code_point_rank(*in_right);
}

qsizetype character_count(const QString& text)
{
    // A surrogate pair counts once, by its high half.
    return std::ranges::count_if(text, [](QChar unit) { return !unit.isLowSurrogate(); });
}

Value with_places(const Decimal& number, int places)
{
    if (places < 0 || places == number.scale())
        return number;
    // 37 digits before the point and 2 places would need 39 digits, so the result is null.
    if (number.whole_digits() + places > decimal_digits)
        return {};
    return number.rounded(places);
}

} // namespace

QString Value::text() const
{
    switch (kind()) {
    case Kind::text:
        return std::get<QString>(m_data);
    case Kind::number:
        return std::get<Decimal>(m_data).to_string();
    case Kind::time:
        return std::get<DateTime>(m_data).to_string();
    case Kind::null:
        break;
    }
    return {};
}

Decimal Value::number() const
{
    if (const auto* number = std::get_if<Decimal>(&m_data))
        return *number;
    if (const auto* text = std::get_if<QString>(&m_data))
        return Decimal::parse(*text).value_or(Decimal());
    return {};
}

std::int64_t Value::integer() const
{
    return number().to_integer().value_or(0);
}

DateTime Value::time() const
{
    if (const auto* time = std::get_if<DateTime>(&m_data))
        return *time;
    if (const auto* text = std::get_if<QString>(&m_data))
        return DateTime::parse(*text).value_or(DateTime());
    return {};
}

std::weak_ordering operator<=>(const Value& left, const Value& right)
{
    // Kinds are not converted for comparison: the number 5 and the text "5" differ, and the order
    // of Kind decides.
    if (left.kind() != right.kind())
        return left.kind() <=> right.kind();
    switch (left.kind()) {
    case Value::Kind::text:
        return compare_texts(std::get<QString>(left.m_data), std::get<QString>(right.m_data));
    case Value::Kind::number:
        return std::get<Decimal>(left.m_data) <=> std::get<Decimal>(right.m_data);
    case Value::Kind::time:
        return std::get<DateTime>(left.m_data) <=> std::get<DateTime>(right.m_data);
    case Value::Kind::null:
        break;
    }
    return std::weak_ordering::equivalent;
}

Value ColumnType::convert(Value value) const
{
    // A number goes on even when the kind matches, because it may still need the column's places.
    if (value.is_null() || (value.kind() == kind && kind != Value::Kind::number))
        return value;
    switch (kind) {
    case Value::Kind::text:
        return value.text();
    case Value::Kind::number: {
        // Parses the text itself because Value::number() would turn unreadable text into zero,
        // where null is wanted.
        const auto number = value.kind() == kind ? value.number() : Decimal::parse(value.text());
        return number ? with_places(*number, places) : Value();
    }
    case Value::Kind::time: {
        const DateTime time = value.time();
        return time.date.isValid() ? time : Value();
    }
    case Value::Kind::null:
        break;
    }
    return value;
}

bool ColumnType::fits(const Value& value) const
{
    if (value.is_null() || width <= 0)
        return true;
    if (kind == Value::Kind::text)
        return character_count(value.text()) <= width;
    // The width counts the places too: a width of 5 with 2 places leaves 3 digits before the
    // point, so 999.99 fits and 1000 does not.
    if (kind == Value::Kind::number)
        return value.number().whole_digits() <= width - std::max(places, 0);
    return true;
}

std::optional<Value> ColumnType::parse(const QString& typed) const
{
    // Typed text is kept as it is, blanks included, and an empty text does not become null as it
    // does for the other kinds.
    if (kind == Value::Kind::text)
        return fits(typed) ? std::optional<Value>(typed) : std::nullopt;
    if (typed.trimmed().isEmpty())
        return Value();

    Value value = convert(typed);
    // Null here means unreadable, since blank input has already returned. The width is checked
    // after rounding, which can add a digit: 999.999 with 2 places becomes 1000.00.
    if (value.is_null() || !fits(value))
        return std::nullopt;
    return value;
}

QString without_trailing_blanks(QString text)
{
    // Removes plain spaces only; a tab or a line break at the end stays and stops the loop.
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}
