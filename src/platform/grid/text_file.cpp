// Tab-separated text, quoted as spreadsheet programs expect it.
#include "platform/grid/row_files.h"
#include "platform/grid/row_formats.h"
#include "platform/values/gbk.h"

#include <QFile>
#include <QRegularExpression>

namespace {

QStringList column_names(const RowSet& rows)
{
    QStringList names;
    for (const Column& column : rows.definition().columns)
        names << column.name;
    return names;
}

// A cell with a tab, line break or quote is put in quotes and its quotes are doubled: a"b becomes
// "a""b".
QString line_of(QStringList cells)
{
    static const QRegularExpression needs_quotes("[\t\r\n\"]");
    for (QString& cell : cells) {
        if (cell.contains(needs_quotes))
            cell = '"' + cell.replace("\"", "\"\"") + '"';
    }
    return cells.join('\t') + "\r\n";
}

QList<QStringList> split_lines(const QString& text)
{
    // A quoted or a plain cell, and what ends it.
    static const QRegularExpression cell(R"re((?:"((?:[^"]++|"")*+)"|([^\t\r\n]*))(\t|\r\n?|\n|\z))re");
    QList<QStringList> lines;
    QStringList cells;
    for (const QRegularExpressionMatch& match : cell.globalMatch(text)) {
        // After the last line the pattern matches once more, with nothing, at the end of the text.
        // With cells pending, the same empty match is the last cell of a line that ends in a tab.
        if (match.capturedLength() == 0 && cells.isEmpty())
            break;
        // Only one of the two groups takes part in a match; the other is empty.
        cells << match.captured(1).replace("\"\"", "\"") + match.captured(2);
        if (match.captured(3) != "\t")
            lines << std::exchange(cells, {});
    }
    return lines;
}

std::optional<Row> parse_line(const QStringList& cells, const std::vector<Column>& columns)
{
    // A line may have fewer cells than there are columns, but not more. This also keeps the index
    // below in range.
    if (cells.size() > std::ssize(columns))
        return std::nullopt;
    Row values;
    for (const QString& cell : cells) {
        const std::optional<Value> value = columns[values.size()].type.parse(cell);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

} // namespace

QByteArray as_text_file(const RowSet& rows)
{
    const QStringList names = column_names(rows);
    QString text = line_of(names);
    for (int row = 1; row <= rows.row_count(); ++row) {
        QStringList cells;
        for (const QString& name : names)
            cells << rows.text(row, name);
        text += line_of(cells);
    }
    return to_gbk(text);
}

// Adds the file's lines as new rows and returns their number, or nothing if there is no layout,
// the file can't be opened or a cell doesn't parse.
std::optional<int> import_text(RowSet& rows, const QString& path)
{
    QFile file(path);
    if (!rows.has_layout() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QStringList names = column_names(rows);
    QList<QStringList> lines = split_lines(from_gbk(file.readAll()));
    // The first line is dropped only if it equals all column names in order; otherwise it is data.
    if (lines.startsWith(names))
        lines.removeFirst();

    // Everything is parsed before the first row is inserted, so a bad cell in the last line leaves
    // the rows untouched.
    std::vector<Row> parsed;
    for (const QStringList& cells : lines) {
        const std::optional<Row> values = parse_line(cells, rows.definition().columns);
        if (!values)
            return std::nullopt;
        parsed.push_back(*values);
    }
    for (const Row& values : parsed) {
        const int row = rows.insert_row();
        // Columns beyond a short line's cells are not set.
        for (qsizetype column = 0; column < std::ssize(values); ++column)
            rows.set_value(row, names[column], values[column]);
    }
    return static_cast<int>(parsed.size());
}
