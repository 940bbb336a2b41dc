#pragma once

#include "platform/grid/layout.h"

/// Reads every column of the fee dictionary, typed as stored, and after them `further_columns`, in the order of the
/// codes. `joins_and_condition` stands between the table and the order, for what a reader adds or narrows.
Layout fee_dictionary_items(const QString& joins_and_condition = {}, const std::vector<Column>& further_columns = {});
