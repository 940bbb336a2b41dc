/*
 * Turns flat rows into branches of a tree and keeps the mark that shows which item was clicked.
 */
#include "basic/controls/tree_branch.h"

namespace {

constexpr int plain_picture = 1;
constexpr int marked_picture = 2;
constexpr int deepest_single_mark = 4;

} // namespace

bool add_branch(Tree& tree, TreeHandle parent, const QString& code, const RowSet& rows, const TreeColumns& columns)
{
    std::vector<TreeRow> items;
    for (int row = 1; row <= rows.row_count(); ++row) {
        const Value key = rows.value(row, columns.code);
        const TreeItem item{.label = rows.text(row, columns.label), .data = key, .children = true};
        items.push_back({key, rows.value(row, columns.parent_code), item});
    }
    // The parent may have children already, so only a rise in their number shows that something
    // was added.
    const std::size_t count_before = tree.children_of(parent).size();
    build_tree(tree, parent, code, items);
    return tree.children_of(parent).size() > count_before;
}

void mark_clicked_item(Tree& tree, TreeHandle clicked)
{
    for (const TreeHandle handle : tree.descendants_of()) {
        if (tree.item(handle)->picture != plain_picture && tree.level(handle) <= deepest_single_mark)
            tree.set_picture(handle, plain_picture);
    }
    // Reads the picture after the loop above. An item down to level 4 has just been reset there,
    // so it ends up marked even if it was before; only deeper ones switch back.
    if (tree.level(clicked) > 1)
        tree.set_picture(clicked, tree.item(clicked)->picture == plain_picture ? marked_picture : plain_picture);
}
