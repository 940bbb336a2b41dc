#pragma once

#include "platform/values/decimal.h"

#include <QStringList>

#include <map>

class RowSet;

/// The rows of a graph layout as columns, and a value axis with round steps that holds them all.
struct GraphData {
    explicit GraphData(const RowSet& rows);

    QStringList categories;                        ///< ascending
    QStringList series;                            ///< ascending
    std::map<std::pair<int, int>, Decimal> values; ///< by index of series and category; equal rows add up
    std::vector<Decimal> ticks;                    ///< ascending; at least two, and one of them is zero
};
