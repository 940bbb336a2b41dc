#pragma once

#include "platform/grid/row_set.h"
#include "platform/ui/tree.h"

/// The columns that make rows into a tree.
struct TreeColumns {
    QString code;
    QString parent_code;
    QString label;
};

/// Inserts under `parent` the shown rows that descend from `code`, each with its code as data and marked as having
/// children. False when there is none.
bool add_branch(Tree& tree, TreeHandle parent, const QString& code, const RowSet& rows, const TreeColumns& columns);
