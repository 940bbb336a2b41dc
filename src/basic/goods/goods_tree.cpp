#include "basic/goods/goods_tree.h"

#include "basic/controls/tree_branch.h"
#include "platform/grid/row_set.h"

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
