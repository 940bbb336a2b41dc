// A dBASE III table: a header, a descriptor for each field, and records of fixed width.
#include "platform/grid/row_formats.h"

#include <algorithm>

namespace {

constexpr int block_size = 32; ///< of the header and of each descriptor
constexpr int most_fields = 128;
constexpr int widest_field = 254;
constexpr int longest_name = 10;

/// A column, as wide as its values need. A time goes as a text, since the format's dates have no time of day.
struct Field {
    Field(const RowSet& rows, const Column& column) : is_number(column.type.kind == Value::Kind::number)
    {
        for (int row = 1; is_number && row <= rows.row_count(); ++row)
            places = std::max(places, rows.number(row, column.name).scale());
        for (int row = 1; row <= rows.row_count(); ++row) {
            const Value value = rows.value(row, column.name);
            const bool has_digits = is_number && !value.is_null();
            cells << gbk_within(has_digits ? value.number().rounded(places).to_string() : value.text(), widest_field);
            width = std::max(width, cells.back().size());
        }
    }

    QByteArray descriptor(const QByteArray& name) const
    {
        const QByteArray used =
            name.leftJustified(longest_name + 1, 0) + packed<quint8>(is_number ? 'N' : 'C', 0, 0, 0, 0, width, places);
        return used.leftJustified(block_size, 0);
    }
    QByteArray cell(int index) const
    {
        return is_number ? cells[index].rightJustified(width) : cells[index].leftJustified(width);
    }

    bool is_number;
    int places = 0;
    qsizetype width = 1;
    QByteArrayList cells;
};

/// Cutting can make two names alike; the later one then ends in a number.
QByteArray unused_name(const QString& column, const QByteArrayList& used)
{
    QByteArray name = gbk_within(column.toUpper(), longest_name);
    for (int number = 2; used.contains(name); ++number)
        name = gbk_within(column.toUpper(), longest_name - 3) + QByteArray::number(number);
    return name;
}

QByteArray header(int record_count, qsizetype header_size, qsizetype record_size)
{
    constexpr int version = 3;
    constexpr int gbk_code_page = 0x4d;
    const QDate today = QDate::currentDate();
    const QByteArray sizes = packed<quint8>(version, today.year() - 1900, today.month(), today.day()) +
                             packed<quint32>(record_count) + packed<quint16>(header_size, record_size);
    return sizes.leftJustified(block_size - 3, 0) + packed<quint8>(gbk_code_page, 0, 0);
}

} // namespace

QByteArray as_dbase3_file(const RowSet& rows)
{
    if (rows.definition().columns.size() > most_fields)
        return {};
    std::vector<Field> fields;
    QByteArrayList names;
    QByteArray descriptors;
    qsizetype record_size = 1;
    for (const Column& column : rows.definition().columns) {
        const Field& added = fields.emplace_back(rows, column);
        names << unused_name(column.name, names);
        descriptors += added.descriptor(names.back());
        record_size += added.width;
    }
    descriptors += '\r';

    QByteArray file = header(rows.row_count(), block_size + descriptors.size(), record_size) + descriptors;
    for (int index = 0; index < rows.row_count(); ++index) {
        file += ' '; // not deleted
        for (const Field& each : fields)
            file += each.cell(index);
    }
    return file + '\x1a';
}
