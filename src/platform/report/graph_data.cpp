/*
 * Sums rows into one value for each pair of series and category that occurs, and lays a value axis
 * around the sums. The sorted labels come first, since their indexes are the keys of the values;
 * the ticks come last, from the finished sums.
 */
#include "platform/report/graph_data.h"

#include "platform/grid/row_set.h"

namespace {

// Without a column all rows share the empty label and so fall into one series or category.
QString label_of(const RowSet& rows, int row, const QString& column)
{
    return column.isEmpty() ? QString() : rows.text(row, column);
}

QStringList labels_in(const RowSet& rows, const QString& column)
{
    QStringList labels;
    for (int row = 1; row <= rows.row_count(); ++row)
        labels << label_of(rows, row, column);
    labels.removeDuplicates();
    labels.sort();
    return labels;
}

/// The smallest of 1, 2, 5, 10, 20, ... that crosses `span` in a handful of steps.
Decimal round_step(const Decimal& span)
{
    constexpr int most_steps = 6;
    // A span of 45 passes 1, 2 and 5, as 5 * 6 is only 30, and stops at 10. A span of 0 gives 1.
    for (Decimal power = 1;; power = power * 10) {
        for (const int factor : {1, 2, 5}) {
            if (power * factor * most_steps >= span)
                return power * factor;
        }
    }
}

std::vector<Decimal> ticks_around(const Decimal& lowest, const Decimal& highest)
{
    const Decimal step = round_step(highest - lowest);
    // Grows outward from zero, so `lowest` must not be above it nor `highest` below: -5 to 40 in
    // steps of 10 gives -10 to 40. If both are zero, the axis still runs from 0 to 1.
    std::vector<Decimal> ticks{0};
    while (ticks.front() > lowest)
        ticks.insert(ticks.begin(), ticks.front() - step);
    while (ticks.back() < highest || ticks.size() < 2)
        ticks.push_back(ticks.back() + step);
    return ticks;
}

} // namespace

GraphData::GraphData(const RowSet& rows)
{
    const Graph& graph = rows.definition().graph;
    categories = labels_in(rows, graph.category_column);
    series = labels_in(rows, graph.series_column);
    for (int row = 1; row <= rows.row_count(); ++row) {
        const auto lane = static_cast<int>(series.indexOf(label_of(rows, row, graph.series_column)));
        const auto slot = static_cast<int>(categories.indexOf(label_of(rows, row, graph.category_column)));
        values[{lane, slot}] += rows.number(row, graph.value_column);
    }
    // Both start at zero, which keeps zero on the axis when all values lie on one side of it.
    Decimal lowest;
    Decimal highest;
    for (const auto& [place, value] : values) {
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    ticks = ticks_around(lowest, highest);
}
