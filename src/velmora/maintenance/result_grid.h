#pragma once

#include "platform/grid/row_set.h"

/// Gives `grid` one column for each of the result's, and its rows. Values are shown as they were read, unrounded.
void show_result(RowSet& grid, TableOutcome result);
