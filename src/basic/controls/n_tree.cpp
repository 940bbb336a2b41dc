#include "basic/controls/n_tree.h"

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
    rows.set_filter({});
    std::vector<TreeRow> items;
    for (int row = 1; row <= rows.row_count(); ++row) {
        const Value key = rows.value(row, data_column);
        const TreeItem item{.label = rows.text(row, display_column), .data = key, .children = true};
        items.push_back({key, rows.value(row, data_father_column), item});
    }
    const std::size_t count_before = children_of(parent).size();
    build_tree(*this, parent, str_father, items);
    return children_of(parent).size() > count_before;
}

void n_tree::all_choose(const QString& yes_no)
{
    for (const TreeHandle handle : descendants_of()) {
        if (const int depth = level(handle); depth != 3 && depth != 4)
            continue;
        const bool is_chosen = item(handle)->picture == chosen;
        if (yes_no == "yes" && !is_chosen)
            set_picture(handle, chosen);
        else if (yes_no == "no" && is_chosen)
            set_picture(handle, not_chosen);
    }
}
