/*
 * Carries values into SQLite and back, and adds up amounts as decimals. Binding picks an integer,
 * a double or a text for a value; reading uses the declared column type to turn the stored form
 * back into a decimal, a time or a text. Doubles pass through decimal_of(), both when a column is
 * read and when the replaced `sum` takes a term, so the two agree on which decimal a double means.
 */
#include "platform/database/sqlite_values.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int exact_digits = 15;
/// The places of a product of two amounts. What a computed number has beyond them is noise.
constexpr int computed_places = 8;
constexpr qsizetype time_text_length = 23;

/// The decimal that `number` stands for; nothing when it is beyond all decimals.
std::optional<Decimal> decimal_of(double number)
{
    // Nearly every number is an amount of four places, which needs no detour through text.
    const double units = std::nearbyint(number * 1e4);
    // 12.34 gives 123400 units, and dividing back yields the same double, so the decimal is exact.
    // A number with more than four places fails this test and goes on.
    if (std::abs(units) < 1e15 && units / 1e4 == number)
        return Decimal::scaled(static_cast<std::int64_t>(units), 4);
    // Written as a negation so that NaN, which is not less than anything, is turned away too.
    if (!(std::abs(number) < 1e30))
        return std::nullopt;

    // 0.1 + 0.2 arrives as 0.30000000000000004: no whole digits, 15 places cut to 8, and the text
    // 0.30000000 has lost the noise. With 12 whole digits, 3 places remain.
    const int whole_digits = std::abs(number) < 1 ? 0 : static_cast<int>(std::log10(std::abs(number))) + 1;
    return Decimal::parse(QString::number(number, 'f', std::clamp(exact_digits - whole_digits, 0, computed_places)));
}

Value read_real(double number, const ColumnType& type)
{
    const auto decimal = decimal_of(number);
    if (!decimal)
        return QString::number(number);
    return type.places < 0 ? decimal->normalized() : decimal->rounded(type.places);
}

Value read_text(QString text, const ColumnType& type)
{
    // A computed column has no declared type, so a text such as 2024-03-15 10:20:30.123 is
    // recognised by its length and first hyphen. The length test also guards at(4).
    const bool may_be_time = type.kind == Value::Kind::time ||
                             (type.kind == Value::Kind::null && text.size() == time_text_length && text.at(4) == u'-');
    if (may_be_time) {
        if (const auto time = DateTime::parse(text))
            return *time;
    }
    return text;
}

/// SQLite hands this out zeroed, which is a sum of nothing.
struct RunningSum {
    Decimal total;
    std::int64_t terms;
    bool has_reals;
};

template<int Sign>
void add_to_sum(sqlite3_context* context, int /*count*/, sqlite3_value** arguments)
{
    // A text that reads as a number, such as '12', counts as that number; any other text or a blob
    // leaves `term` empty and fails the sum.
    const int type = sqlite3_value_numeric_type(*arguments);
    if (type == SQLITE_NULL)
        return;
    auto* sum = static_cast<RunningSum*>(sqlite3_aggregate_context(context, sizeof(RunningSum)));
    if (!sum)
        return sqlite3_result_error_nomem(context);

    std::optional<Decimal> term;
    if (type == SQLITE_INTEGER)
        term = sqlite3_value_int64(*arguments);
    else if (type == SQLITE_FLOAT)
        term = decimal_of(sqlite3_value_double(*arguments));
    if (!term)
        return sqlite3_result_error(context, "合计的值中有非数字", -1);
    // SQLite's C code calls this function, so no exception may leave it.
    try {
        sum->total += Sign < 0 ? -*term : *term;
        sum->terms += Sign;
        sum->has_reals |= type == SQLITE_FLOAT;
    } catch (const std::overflow_error&) {
        sqlite3_result_error(context, "合计超出数值范围", -1);
    }
}

void answer_sum(sqlite3_context* context)
{
    // Size 0 asks for the sum without creating one, so null means that no term ever came. This
    // function also answers for window frames while the sum goes on, and therefore must not change
    // it.
    const auto* sum = static_cast<RunningSum*>(sqlite3_aggregate_context(context, 0));
    if (!sum || sum->terms == 0)
        return sqlite3_result_null(context);
    // Integers add up to an integer, but 1.5 + 1.5 answers 3.0, so that a later division keeps its
    // fraction.
    if (const auto whole = sum->total.to_integer(); whole && !sum->has_reals)
        return sqlite3_result_int64(context, *whole);
    sqlite3_result_double(context, sum->total.normalized().to_double());
}

} // namespace

int bind_sqlite_value(sqlite3_stmt* statement, int position, const Value& value)
{
    if (value.is_null())
        return sqlite3_bind_null(statement, position);
    if (value.kind() == Value::Kind::number) {
        const Decimal number = value.number();
        const auto whole = number.to_integer();
        // 5 is bound as an integer and 5.00 as the double 5.0. A whole number of 16 digits goes in
        // as an integer even with places, since a double is not sure to hold it.
        if (whole && (number.scale() == 0 || (number.whole_digits() > exact_digits && number == *whole)))
            return sqlite3_bind_int64(statement, position, *whole);
        return sqlite3_bind_double(statement, position, number.normalized().to_double());
    }
    const QByteArray text = value.text().toUtf8();
    return sqlite3_bind_text64(statement, position, text.constData(), static_cast<sqlite3_uint64>(text.size()),
                               SQLITE_TRANSIENT, SQLITE_UTF8);
}

ColumnType sqlite_column_type(sqlite3_stmt* statement, int column)
{
    // `decimal(12,2)` gives the sizes 12 and 2. Without a parenthesis indexOf() answers -1,
    // `sizes` holds the whole word, and toInt() makes 0 of it. A computed column has no
    // declaration and ends as kind null.
    const QByteArray declared = QByteArray(sqlite3_column_decltype(statement, column)).toLower();
    const QList<QByteArray> sizes = declared.mid(declared.indexOf('(') + 1).replace(")", "").split(',');
    if (declared.contains("char") || declared.contains("text"))
        return ColumnType::text(sizes.first().toInt());
    if (declared.contains("decimal") || declared.contains("numeric"))
        return ColumnType::decimal(declared.contains('(') ? sizes.value(1).toInt() : -1, sizes.first().toInt());
    if (declared.contains("int"))
        return ColumnType::whole();
    return declared.contains("timestamp") ? ColumnType::time() : ColumnType{Value::Kind::null};
}

Value read_sqlite_value(sqlite3_stmt* statement, int column, const ColumnType& type)
{
    sqlite3_value* value = sqlite3_column_value(statement, column);
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return Decimal(sqlite3_value_int64(value)).rounded(type.places);
    case SQLITE_FLOAT:
        return read_real(sqlite3_value_double(value), type);
    default:
        // The text is fetched before its length, because fetching may convert the value and change
        // the number of bytes.
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        return read_text(QString::fromUtf8(text, sqlite3_value_bytes(value)), type);
    }
}

int install_exact_sum(sqlite3* database)
{
    return sqlite3_create_window_function(database, "sum", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                          nullptr, add_to_sum<1>, answer_sum, answer_sum, add_to_sum<-1>, nullptr);
}
