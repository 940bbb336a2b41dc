#pragma once

#include "platform/database/connection.h"
#include "platform/grid/row_set.h"

// The rules that keep the fee dictionary a tree.

/// Why a row's code cannot be saved.
enum class CodeFault {
    none,
    same_as_parent,
    prefix_changed, ///< it does not begin with the parent's code
    has_children,   ///< it was changed, but other items hang on the stored one
    unreadable,     ///< the database could not say whether they do
};

/// Whether stored items hang on the code under which this row is stored; nothing when that cannot be read.
std::optional<bool> has_stored_children(Connection& connection, const RowSet& items, int row);

CodeFault check_code(Connection& connection, const RowSet& items, int row, const QString& parent_code);

/// Writes the items under `parent_code`, makes that a category, and commits; or changes nothing.
Outcome save_fee_items(Connection& connection, RowSet& items, const QString& parent_code);
