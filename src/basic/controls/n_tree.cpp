/*
 * Builds a tree from the rows given to set_dw(), beginning with a root whose children are the rows
 * with an empty parent key. Opening empties the column names, so the window has to set them after
 * that and before it calls set_tree_retrieve().
 */
#include "basic/controls/n_tree.h"

#include "basic/controls/tree_branch.h"
#include "platform/grid/row_set.h"

namespace {

constexpr int chosen = 1;
constexpr int not_chosen = 2;

} // namespace

n_tree::n_tree(const QStringList& pictures) : Tree(pictures)
{
    constructor += [this] { ue_postopen(); };
    ue_postopen += [this] {
        lable = data_father_column = data_column = display_column = QString();
        clear();
    };
}

void n_tree::set_tree_retrieve()
{
    clear();
    const TreeHandle root = insert(0, {lable, ""});
    if (dw_retrieve)
        set_tree_retrieve_round(*dw_retrieve, "", root);
}

bool n_tree::set_tree_retrieve_round(RowSet& rows, const QString& str_father, TreeHandle parent)
{
    // Only shown rows enter the tree, and a hidden parent would take its descendants with it.
    rows.set_filter({});
    return add_branch(*this, parent, str_father, rows, {data_column, data_father_column, display_column});
}

void n_tree::all_choose(const QString& yes_no)
{
    for (const TreeHandle handle : descendants_of()) {
        if (const int depth = level(handle); depth != 3 && depth != 4)
            continue;
        const bool is_chosen = item(handle)->picture == chosen;
        // "yes" replaces whatever other picture an item has, while "no" changes only items with
        // the chosen picture.
        if (yes_no == "yes" && !is_chosen)
            set_picture(handle, chosen);
        else if (yes_no == "no" && is_chosen)
            set_picture(handle, not_chosen);
    }
}
