#pragma once

#include "platform/values/date_time.h"
#include "platform/values/decimal.h"

#include <QString>

#include <variant>
#include <vector>

/// One cell of a table or a grid: null, a text, an exact number or a time.
/// Null differs from the empty text and from 0.
class Value {
public:
    enum class Kind { null, text, number, time };

    // NOLINTBEGIN(google-explicit-constructor): values are written as what they hold
    Value() = default;
    Value(QString text) : m_data(std::move(text)) {}
    Value(const char* text) : m_data(QString::fromUtf8(text)) {}
    Value(Decimal number) : m_data(number) {}
    template<std::integral Whole>
    Value(Whole whole) : m_data(Decimal(whole))
    {
    }
    Value(DateTime time) : m_data(time) {}
    // NOLINTEND(google-explicit-constructor)

    Kind kind() const { return static_cast<Kind>(m_data.index()); }
    bool is_null() const { return kind() == Kind::null; }

    /// The text; a number or time written out plainly; empty for null.
    QString text() const;
    /// The text of a text value, without a copy; nothing for the other kinds.
    const QString* if_text() const { return std::get_if<QString>(&m_data); }
    /// The number, also of a text that is one; otherwise 0.
    Decimal number() const;
    /// The whole part of number(); 0 when it does not fit.
    std::int64_t integer() const;
    /// The time, also of a text that is one; otherwise one with an invalid date.
    DateTime time() const;

    /// Sameness, not the comparison of SQL: null equals null, and different kinds differ.
    friend bool operator==(const Value& left, const Value& right) = default;
    /// The order of sorted lists: null first, and texts by code point as both servers order them.
    friend std::weak_ordering operator<=>(const Value& left, const Value& right);

private:
    std::variant<std::monostate, QString, Decimal, DateTime> m_data;
};

using Row = std::vector<Value>;

/// The value of a `:name` placeholder in a statement or an expression.
struct Argument {
    QString name;
    Value value;
    bool keeps_blanks = false; ///< a statement drops the trailing blanks of a text unless this is set

    /// A text that is stored and looked up with its trailing blanks.
    static Argument untrimmed(QString name, Value value) { return {std::move(name), std::move(value), true}; }
};
using Arguments = std::vector<Argument>;

/// A text as a code or an id is stored and looked up.
QString without_trailing_blanks(QString text);

/// What a column holds.
struct ColumnType {
    Value::Kind kind = Value::Kind::text;
    int width = 0;   ///< characters of a text, or digits of a number, its places included; 0 for no limit
    int places = -1; ///< digits after the point; -1 leaves each number its own

    static ColumnType text(int width = 0) { return {Value::Kind::text, width}; }
    static ColumnType decimal(int places = -1, int digits = 0) { return {Value::Kind::number, digits, places}; }
    static ColumnType whole() { return decimal(0, 18); }
    static ColumnType money() { return decimal(4, 15); }
    static ColumnType time() { return {Value::Kind::time}; }

    /// `value` in this kind, a number rounded to the places; null when it has no such form. Ignores the width.
    Value convert(Value value) const;
    /// Whether the column can store `value`: a text no longer than its width, a number with no more whole digits than
    /// it has room for. Null fits.
    bool fits(const Value& value) const;
    /// What an operator typed, as a value; nothing when it is not of this kind or too wide.
    /// Blank text is null in a number or time column.
    std::optional<Value> parse(const QString& typed) const;
};
