#include "basic/goods/goods_tree.h"

#include "basic/controls/tree_branch.h"
#include "platform/grid/row_set.h"

namespace {

constexpr int plain_picture = 1;
constexpr int marked_picture = 2;
constexpr int deepest_shared_mark = 4;

} // namespace

QStringList goods_tree_pictures()
{
    return {"Fire1.bmp", "yes.bmp"};
}

bool add_tr(Tree& tree, const RowSet& goods, const QString& str_father, TreeHandle parent)
{
    return add_branch(tree, parent, str_father, goods, {"goods_iden", "f_goods_iden", "goods_name"});
}

TreeHandle fill_goods_tree(Tree& tree, const RowSet& goods)
{
    tree.remove_all();
    const TreeHandle root = tree.insert(0, {"物品设置选择", ""});
    add_tr(tree, goods, "", root);
    return root;
}

void mark_goods_item(Tree& tree, TreeHandle clicked)
{
    for (const TreeHandle handle : tree.descendants_of()) {
        if (tree.item(handle)->picture != plain_picture && tree.level(handle) <= deepest_shared_mark)
            tree.set_picture(handle, plain_picture);
    }
    if (tree.level(clicked) > 1)
        tree.set_picture(clicked, tree.item(clicked)->picture == plain_picture ? marked_picture : plain_picture);
}
