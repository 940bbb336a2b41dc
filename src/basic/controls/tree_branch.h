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

/// Moves the mark to the clicked item, whose picture goes from the tree's first to its second or back. Down to level
/// 4 one item at a time is marked; deeper ones keep their marks until they are clicked again. The top is never marked.
void mark_clicked_item(Tree& tree, TreeHandle clicked);
