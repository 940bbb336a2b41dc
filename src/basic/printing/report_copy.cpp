#include "basic/printing/report_copy.h"

#include "basic/globals.h"
#include "platform/report/nested_report.h"

namespace {

/// The one nested report whose drop-downs keep their texts.
constexpr auto main_nested_report = "cc1";

std::vector<Row> rows_of(const RowSet& source)
{
    std::vector<Row> rows(static_cast<std::size_t>(source.row_count()));
    for (int row = 1; row <= source.row_count(); ++row) {
        for (const Column& column : source.definition().columns)
            rows[row - 1].push_back(source.value(row, column.name));
    }
    return rows;
}

/// The rows stay in the order in which they are given.
void fill(RowSet& target, Layout layout, const QString& layout_name, std::vector<Row> rows)
{
    layout.sort.clear();
    target.set_layout(std::move(layout), layout_name);
    target.load(std::move(rows));
}

/// Copies a nested report with the texts of its drop-downs in place of their codes, since the copy cannot repeat
/// what the report's owner did to fill those lists.
void wf_composite(const RowSet& source, RowSet& target)
{
    Layout layout = source.definition();
    std::vector<Row> rows = rows_of(source);
    for (Element& element : layout.elements) {
        const int column = layout.column_index(element.name);
        if (column < 0 || element.edit.list_layout.isEmpty())
            continue;
        for (int row = 1; row <= std::ssize(rows); ++row) {
            Value& value = rows[row - 1][column];
            value = source.display_text(element, value, row);
        }
        layout.columns[column].type = ColumnType::text();
        element.edit = {};
    }
    fill(target, std::move(layout), source.layout_name(), std::move(rows));
}

void copy_composite(RowSet& report, RowSet& copy)
{
    fill(copy, report.definition(), report.layout_name(), rows_of(report));
    for (const Element& frame : report.definition().elements) {
        if (!is_nested_report(frame))
            continue;
        const RowSet& source = *report.child(frame.name);
        RowSet& target = *copy.child(frame.name);
        if (frame.name == main_nested_report)
            wf_composite(source, target);
        else
            fill(target, source.definition(), source.layout_name(), rows_of(source));
    }
}

/// Colours that mark rows on the screen, the row number `xh` among them, do not belong on paper.
void blacken_fields(Layout& layout)
{
    for (Element& element : layout.elements) {
        if (element.kind == Element::Kind::field || element.name == "xh")
            element.colored(Qt::black).colored_by({});
    }
}

} // namespace

void copy_report(RowSet& report, RowSet& copy)
{
    copy.set_connection(sqlca());
    if (is_composite(report.definition())) {
        copy_composite(report, copy);
    } else {
        copy.set_layout(report.definition(), report.layout_name());
        report.share_with(copy);
    }
    blacken_fields(copy.change_definition());
}
