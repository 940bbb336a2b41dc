// Our own report file: what a layout shows and its rows, as JSON. Values are texts, so that numbers stay exact.
#include "platform/grid/row_formats.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The value itself is the index, so each list passed in must follow the order of the enum's own
// values: 2 in {"null", "text", "number", "time"} gives "number". A value beyond the list gives an
// empty string, not an error.
template<class Enum>
QString name_of(Enum value, const QStringList& names)
{
    return names.value(static_cast<int>(value));
}

QJsonObject describe(const Column& column)
{
    return {{"name", column.name},
            {"type", name_of(column.type.kind, {"null", "text", "number", "time"})},
            {"width", column.type.width},
            {"places", column.type.places}};
}

QJsonObject describe(const Element& element)
{
    const QRect& area = element.area;
    return {{"name", element.name},
            {"kind", name_of(element.kind, {"text", "field", "computed", "line", "box", "picture", "button"})},
            {"band", name_of(element.band, {"header", "detail", "summary", "footer"})},
            {"area", QJsonArray{area.x(), area.y(), area.width(), area.height()}},
            {"text", element.text},
            {"expression", element.expression},
            {"format", element.format},
            {"points", element.points},
            {"bold", element.is_bold},
            {"border", element.has_border},
            {"visible", element.visible}};
}

template<class Item>
QJsonArray describe(const std::vector<Item>& items)
{
    QJsonArray list;
    for (const Item& item : items)
        list << describe(item);
    return list;
}

} // namespace

// Each row becomes a plain array without column names, so a reader matches texts to "columns" by
// position. The result has content even for no rows, so save_rows does not take an empty set for a
// failure.
QByteArray as_report_file(const RowSet& rows)
{
    const Layout& layout = rows.definition();
    QJsonArray lines;
    for (int row = 1; row <= rows.row_count(); ++row) {
        QJsonArray line;
        for (const Column& column : layout.columns) {
            const Value value = rows.value(row, column.name);
            // A null is written as JSON null to keep it apart from an empty text: the two side by
            // side give [null, ""].
            line << (value.is_null() ? QJsonValue() : QJsonValue(value.text()));
        }
        lines.append(line);
    }
    // QJsonObject keeps its keys sorted, so the order here is not the order in the file. Readers
    // must go by key.
    const QJsonObject report{{"format", "velmora-report-1"},
                             {"layout", rows.layout_name()},
                             {"columns", describe(layout.columns)},
                             {"elements", describe(layout.elements)},
                             {"rows", lines}};
    return QJsonDocument(report).toJson();
}
