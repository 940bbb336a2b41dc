#include "platform/database/postgresql_values.h"

#include <QDateTime>
#include <QLibrary>
#include <QLocale>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <libpq-fe.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace {

/// The narrowest type, because an integer column's index and functions like substr() take no wider one.
const char* number_type(const Decimal& number)
{
    if (number.scale() > 0 || number.whole_digits() > 18)
        return "numeric";
    return number.whole_digits() > 9 ? "bigint" : "integer";
}

ColumnType column_type(const QSqlField& field)
{
    switch (field.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return ColumnType::whole();
    case QMetaType::Double:
        return field.precision() < 0 ? ColumnType::decimal() : ColumnType::decimal(field.precision(), field.length());
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return ColumnType::time();
    default:
        return ColumnType::text(std::max(field.length(), 0));
    }
}

Value read_number(const QVariant& cell, const ColumnType& type)
{
    if (cell.typeId() != QMetaType::QString && cell.typeId() != QMetaType::Double)
        return cell.toLongLong();
    const QString text = cell.typeId() == QMetaType::QString
                             ? cell.toString()
                             : QString::number(cell.toDouble(), 'f', QLocale::FloatingPointShortest);
    const auto number = Decimal::parse(text);
    if (!number)
        return text;
    return type.places < 0 ? number->normalized() : *number;
}

/// The built-in types whose text form the server fixes; their numbers never change.
enum : Oid {
    bool_type = 16,
    bigint_type = 20,
    smallint_type = 21,
    integer_type = 23,
    text_type = 25,
    char_type = 1042,
    varchar_type = 1043,
    date_type = 1082,
    timestamp_type = 1114,
    numeric_type = 1700,
};

std::optional<int> digits_of(std::string_view text)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || text.front() == '-')
        return std::nullopt;
    return number;
}

/// "2024-03-31" or "2024-03-31 02:30:00.5", as the server writes them in its ISO style. Nothing for what Qt's
/// reading would change: more than milliseconds, which it rounds, or years of other than four digits.
std::optional<Value> read_time(std::string_view text)
{
    if (text.size() < 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto year = digits_of(text.substr(0, 4));
    const auto month = digits_of(text.substr(5, 2));
    const auto day = digits_of(text.substr(8, 2));
    if (!year || !month || !day)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    if (!date.isValid())
        return std::nullopt;
    if (text.size() == 10)
        return DateTime{date};
    if (text.size() < 19 || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const auto hour = digits_of(text.substr(11, 2));
    const auto minute = digits_of(text.substr(14, 2));
    const auto second = digits_of(text.substr(17, 2));
    std::optional<int> millisecond = 0;
    if (text.size() > 19) {
        const std::string_view fraction = text.substr(20);
        if (text[19] != '.' || fraction.size() > 3)
            return std::nullopt;
        millisecond = digits_of(fraction);
        for (std::size_t missing = fraction.size(); millisecond && missing < 3; ++missing)
            *millisecond *= 10;
    }
    if (!hour || !minute || !second || !millisecond)
        return std::nullopt;
    const QTime time(*hour, *minute, *second, *millisecond);
    return time.isValid() ? std::optional<Value>(DateTime{date, time}) : std::nullopt;
}

Value read_numeric(std::string_view text, const ColumnType& type)
{
    // Most numbers are short enough to be read without a QString of their own.
    std::array<char16_t, 64> buffer{};
    QString long_text;
    QStringView view;
    if (text.size() <= buffer.size()) {
        std::ranges::copy(text, buffer.begin());
        view = QStringView(buffer.data(), static_cast<qsizetype>(text.size()));
    } else {
        long_text = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
        view = long_text;
    }
    const auto number = Decimal::parse(view);
    if (!number)
        return view.toString(); // NaN and the infinities
    return type.places < 0 ? number->normalized() : *number;
}

/// The value of a cell of one of the types above, read from its text; nothing for the others.
std::optional<Value> read_text_form(std::string_view text, Oid server_type, const ColumnType& type)
{
    switch (server_type) {
    case bool_type:
        return Value(text == "t" ? 1 : 0);
    case smallint_type:
    case integer_type:
    case bigint_type: {
        std::int64_t whole = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
        return error == std::errc() && end == text.data() + text.size() ? std::optional<Value>(whole) : std::nullopt;
    }
    case numeric_type:
        return read_numeric(text, type);
    case text_type:
    case char_type:
    case varchar_type:
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    case date_type:
    case timestamp_type:
        return read_time(text);
    default:
        return std::nullopt;
    }
}

/// The value as Qt's driver converts it, for the types that are not read from their text.
Value read_value(const QVariant& cell, const ColumnType& type)
{
    if (cell.isNull())
        return {};
    if (type.kind == Value::Kind::number)
        return read_number(cell, type);
    if (type.kind == Value::Kind::text)
        return cell.toString();
    // Taken apart unconverted, even where the workstation's zone skips that hour.
    const QDateTime time = cell.toDateTime();
    return DateTime{time.date(), time.time()};
}

/// What is read of a result of libpq, the library under Qt's driver. Its functions are looked up in the copy that
/// the driver has loaded, rather than linked, so that a workstation on SQLite never loads it.
struct ResultAccess {
    decltype(&PQntuples) row_count = nullptr;
    decltype(&PQftype) type = nullptr;
    decltype(&PQgetisnull) is_null = nullptr;
    decltype(&PQgetvalue) text = nullptr;
    decltype(&PQgetlength) length = nullptr;

    /// Nothing when the library or one of its functions cannot be found.
    static const ResultAccess* find()
    {
        static const std::optional<ResultAccess> access = []() -> std::optional<ResultAccess> {
            QLibrary library("pq", 5);
            const auto resolve = [&](auto& function, const char* name) {
                function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
                return function != nullptr;
            };
            ResultAccess found;
            if (resolve(found.row_count, "PQntuples") && resolve(found.type, "PQftype") &&
                resolve(found.is_null, "PQgetisnull") && resolve(found.text, "PQgetvalue") &&
                resolve(found.length, "PQgetlength"))
                return found;
            return std::nullopt;
        }();
        return access ? &*access : nullptr;
    }
};

/// The whole result that Qt's driver has received for a query that is not forward-only.
const PGresult* result_of(const QSqlQuery& query)
{
    // A forward-only query holds one row at a time there.
    if (query.isForwardOnly())
        return nullptr;
    // Named after the struct behind libpq's typedef.
    const QVariant handle = query.result()->handle();
    if (qstrcmp(handle.typeName(), "pg_result*") != 0 && qstrcmp(handle.typeName(), "PGresult*") != 0)
        return nullptr;
    return *static_cast<PGresult* const*>(handle.constData());
}

} // namespace

QLatin1String postgresql_type(const Value& value, Typing typing)
{
    if (typing != Typing::all_open && value.kind() == Value::Kind::number)
        return QLatin1String(number_type(value.number()));
    if (typing != Typing::all_open && value.kind() == Value::Kind::time)
        return QLatin1String("timestamp");
    return QLatin1String(typing == Typing::all_declared || value.is_null() ? "text" : "unknown");
}

QString postgresql_argument(const QSqlDriver& driver, const Value& value)
{
    if (value.is_null())
        return QStringLiteral("null");
    const QString text = value.text();
    if (text.isEmpty())
        return QStringLiteral("''");
    QSqlField field({}, QMetaType::fromType<QString>());
    field.setValue(text);
    return driver.formatValue(field);
}

void read_postgresql_result(QSqlQuery& query, const RowSink& sink)
{
    const QSqlRecord record = query.record();
    std::vector<ColumnType> types;
    for (int column = 0; column < record.count(); ++column) {
        types.push_back(column_type(record.field(column)));
        if (sink.columns)
            sink.columns->push_back({record.fieldName(column), types.back()});
    }
    if (!sink.take)
        return;
    // The cells are read from the server's text, which spares a QVariant and Qt's parsing of each; a time in
    // particular, which Qt would first place in the workstation's zone. Qt converts the types not listed above.
    const ResultAccess* libpq = ResultAccess::find();
    const PGresult* result = libpq ? result_of(query) : nullptr;
    // A text that repeats the one above it, like a cashier or a unit, shares its copy.
    std::vector<Value> texts_above(types.size());
    const auto cell = [&](int at, int column) -> Value {
        const ColumnType& type = types[static_cast<std::size_t>(column)];
        if (result) {
            Value& above = texts_above[static_cast<std::size_t>(column)];
            if (libpq->is_null(result, at, column))
                return above = {};
            const std::string_view text(libpq->text(result, at, column),
                                        static_cast<std::size_t>(libpq->length(result, at, column)));
            if (!above.is_null() &&
                text == std::string_view(libpq->text(result, at - 1, column),
                                         static_cast<std::size_t>(libpq->length(result, at - 1, column))))
                return above;
            auto value = read_text_form(text, libpq->type(result, column), type);
            above = value && value->kind() == Value::Kind::text ? *value : Value();
            if (value)
                return std::move(*value);
            if (!query.seek(at))
                return {};
        }
        return read_value(query.value(column), type);
    };
    const auto has_row = [&](int at) { return result ? at < libpq->row_count(result) : query.next(); };
    for (int at = 0; has_row(at); ++at) {
        Row row;
        row.reserve(types.size());
        for (int column = 0; column < static_cast<int>(types.size()); ++column)
            row.push_back(cell(at, column));
        if (!(*sink.take)(std::move(row)))
            break;
    }
}
