// An Excel 5 workbook of one sheet: a stream of typed records inside a compound file.
#include "platform/grid/compound_file.h"
#include "platform/grid/row_formats.h"
#include "platform/values/gbk.h"

#include <bit>

namespace {

// The heading takes a sheet row of its own, so at most 16383 rows of data fit.
constexpr int most_rows = 16384;
constexpr int most_columns = 256;
constexpr int longest_text = 255;
constexpr int cell_format = 15; ///< the first one after the styles that every workbook starts with

enum class Type {
    end = 0x000a,
    font = 0x0031,
    book_window = 0x003d,
    code_page = 0x0042,
    column_width = 0x007d,
    sheet_name = 0x0085,
    format = 0x00e0,
    dimensions = 0x0200,
    number = 0x0203,
    label = 0x0204,
    sheet_window = 0x023e,
    begin = 0x0809,
};

enum class Section { book = 0x0005, sheet = 0x0010 };

// Puts the type and the size, 16 bits each, before the data. The size counts the data alone,
// without these four bytes.
QByteArray record(Type type, const QByteArray& data = {})
{
    return packed<quint16>(type, data.size()) + data;
}

QByteArray begin(Section section)
{
    constexpr int version = 0x0500;
    return record(Type::begin, packed<quint16>(version, section, 0, 0));
}

// The length counts GBK bytes, not characters: the two characters of the font name give 4. It is a
// single byte, so this form suits only short names.
QByteArray short_text(const QString& text)
{
    const QByteArray bytes = to_gbk(text);
    return packed<quint8>(bytes.size()) + bytes;
}

QByteArray book_section(qsizetype sheet_offset)
{
    constexpr int gbk = 936;
    // Ten points in twentieths, upright, automatic colour, normal weight, simplified Chinese.
    const QByteArray font = packed<quint16>(200, 0, 0x7fff, 400, 0) + packed<quint8>(0, 0, 134, 0) + short_text("宋体");
    // The first font, the general number format, aligned at the bottom, no fill and no border.
    const auto format = [](int kind) {
        return record(Type::format, packed<quint16>(0, 0, kind, 0x20, 0x20c0, 0, 0, 0));
    };
    constexpr int of_style = 0xfff5;
    constexpr int of_cell = 0x0001;
    // Cells refer to a format by its place in this order. The fifteen style formats take the
    // indexes 0 to 14, so the one for cells comes out at 15, which is cell_format; adding or
    // dropping a format before it would break that.
    return begin(Section::book) + record(Type::code_page, packed<quint16>(gbk)) +
           record(Type::book_window, packed<quint16>(0, 0, 15000, 9000, 0x38, 0, 0, 1, 600)) +
           record(Type::font, font).repeated(4) + format(of_style).repeated(cell_format) + format(of_cell) +
           record(Type::sheet_name, packed<quint32>(sheet_offset) + packed<quint16>(0) + short_text("Sheet1")) +
           record(Type::end);
}

QByteArray cell(int row, int column, const Value& value)
{
    // A null leaves no record at all, so the cell stays blank instead of holding an empty text.
    if (value.is_null())
        return {};
    const QByteArray place = packed<quint16>(row, column, cell_format);
    if (value.kind() == Value::Kind::number) // the format knows no other numbers than doubles
        return record(Type::number, place + packed<quint64>(std::bit_cast<quint64>(value.number().to_double())));
    // The limit and the length that is written both count bytes of the encoded text, so a text of
    // Chinese characters reaches 255 at about half as many characters.
    const QByteArray text = gbk_within(value.text(), longest_text);
    return record(Type::label, place + packed<quint16>(text.size()) + text);
}

QByteArray sheet_section(const RowSet& rows)
{
    constexpr int twenty_characters = 20 * 256;
    constexpr int selected_with_grid_and_headings = 0x06b6;
    const std::vector<Column>& columns = rows.definition().columns;
    // The column range names its last column, whereas the dimensions name the first row and column
    // past the end. Ten rows of three columns give columns 0 to 2, and dimensions of 11 rows,
    // heading included, by 3 columns.
    QByteArray bytes =
        begin(Section::sheet) +
        record(Type::column_width, packed<quint16>(0, columns.size() - 1, twenty_characters, cell_format, 0, 0)) +
        record(Type::dimensions, packed<quint16>(0, rows.row_count() + 1, 0, columns.size(), 0));
    // Sheet row 0 holds the column names. Since a RowSet counts its rows from 1, each later sheet
    // row has the same number as its source row.
    for (int row = 0; row <= rows.row_count(); ++row) {
        for (int column = 0; column < std::ssize(columns); ++column) {
            const QString& name = columns[column].name;
            bytes += cell(row, column, row == 0 ? Value(name) : rows.value(row, name));
        }
    }
    return bytes + record(Type::sheet_window, packed<quint16>(selected_with_grid_and_headings, 0, 0, 0, 0)) +
           record(Type::end);
}

} // namespace

QByteArray as_excel5_file(const RowSet& rows)
{
    // A table that is too large gives an empty array and not a shortened workbook.
    if (rows.row_count() >= most_rows || rows.definition().columns.size() > most_columns)
        return {};
    // The book section must state where the sheet begins, which is its own length. It is built
    // once with offset 0 just to be measured; the offset has a fixed width, so the second build is
    // equally long.
    return compound_file("Book", book_section(book_section(0).size()) + sheet_section(rows));
}
