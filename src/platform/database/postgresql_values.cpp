#include "platform/database/postgresql_values.h"

#include <QDateTime>
#include <QLocale>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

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
    while (sink.take && query.next()) {
        Row row;
        row.reserve(types.size());
        for (const ColumnType& type : types)
            row.push_back(read_value(query.value(static_cast<int>(row.size())), type));
        if (!(*sink.take)(std::move(row)))
            break;
    }
}
