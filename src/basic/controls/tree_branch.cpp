#include "basic/controls/tree_branch.h"

bool add_branch(Tree& tree, TreeHandle parent, const QString& code, const RowSet& rows, const TreeColumns& columns)
{
    std::vector<TreeRow> items;
    for (int row = 1; row <= rows.row_count(); ++row) {
        const Value key = rows.value(row, columns.code);
        const TreeItem item{.label = rows.text(row, columns.label), .data = key, .children = true};
        items.push_back({key, rows.value(row, columns.parent_code), item});
    }
    const std::size_t count_before = tree.children_of(parent).size();
    build_tree(tree, parent, code, items);
    return tree.children_of(parent).size() > count_before;
}
