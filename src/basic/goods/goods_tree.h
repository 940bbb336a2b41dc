#pragma once

#include "platform/ui/tree.h"

class RowSet;

// The goods catalogue as a tree, built from rows with `goods_iden`, `f_goods_iden` and `goods_name`.

/// The pictures of a goods tree: that of a plain item, and that of the marked one.
QStringList goods_tree_pictures();

/// Puts the goods whose parent is `str_father` under `parent`, with all below them. False when there are none.
bool add_tr(Tree& tree, const RowSet& goods, const QString& str_father, TreeHandle parent);

/// Builds the tree anew, collapsed, from rows that have been retrieved. Answers its root.
TreeHandle fill_goods_tree(Tree& tree, const RowSet& goods);
