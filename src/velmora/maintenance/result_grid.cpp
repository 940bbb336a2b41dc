#include "velmora/maintenance/result_grid.h"

#include <QFontMetrics>

namespace {

/// Wide enough for the heading and the first rows, within reason.
int width_of(const TableOutcome& result, std::size_t column)
{
    constexpr int rows_measured = 200;
    constexpr int padding = 24;
    const QFontMetrics metrics(QApplication::font());
    int width = metrics.horizontalAdvance(result.columns[column].name);
    for (const Row& row : result.rows | std::views::take(rows_measured))
        width = std::max(width, metrics.horizontalAdvance(row[column].text()));
    return std::clamp(width + padding, 60, 480);
}

/// The columns are named by position, since a query's own names can repeat, and hold text, since one column of a
/// query can mix kinds.
Layout layout_for(const TableOutcome& result)
{
    Layout layout{.read_only = true};
    std::vector<Layout::ListColumn> list;
    for (std::size_t index = 0; index < result.columns.size(); ++index) {
        const ResultColumn& column = result.columns[index];
        const QString name = QString("column_%1").arg(index + 1);
        layout.columns.push_back({name, ColumnType::text()});
        Element content = field(name);
        if (column.type.kind == Value::Kind::number)
            content.right();
        list.push_back({column.name, width_of(result, index), content});
    }
    layout.add_columns(list);
    return layout;
}

} // namespace

void show_result(RowSet& grid, TableOutcome result)
{
    grid.set_layout(layout_for(result));
    grid.load(std::move(result.rows));
}
