/*
 * Shows menu items as a tree in which they can be granted or refused. The tree is filled either
 * from the all_menu table or from a live menu, and both ways use add_item(), which marks an item
 * by looking it up in the held grants. The marks live in the pictures of the nodes alone: toggle()
 * and mark_all() change them, and grants() reads them back. The root is level 1, the menu titles
 * are level 2, and the grantable items are levels 3 and 4.
 */
#include "velmora/rights/grant_tree.h"

#include "platform/grid/row_set.h"
#include "platform/ui/menu.h"
#include "velmora/rights/menu_rights.h"

namespace {

constexpr int title_level = 2;
constexpr int deepest_level = 4;

QString without_alt_shortcut(const QString& caption)
{
    const qsizetype shortcut = caption.indexOf("Alt");
    // Cuts the character before "Alt" as well: in "Print Alt+P" it is found at 6, and the first 5
    // characters remain. At position 0 or 1 no label would be left, so the caption stays whole.
    return shortcut > 1 ? caption.left(shortcut - 1) : caption;
}

RowsOutcome read_catalogue(Connection& connection, const std::optional<QString>& app_code)
{
    // Without a module code the condition falls away and the items of all modules are read. The
    // order matters, because siblings are added as the rows come.
    const QString of_module = app_code ? " where app_code = :app_code" : "";
    return connection.select_rows("select f_menu_name, menu_name, menu_text from all_menu" + of_module +
                                      " order by menu_order nulls first, app_code nulls first, menu_name nulls first",
                                  {{"app_code", app_code.value_or("")}});
}

} // namespace

GrantTree::GrantTree() : Tree({"yes.bmp", "no.bmp", "Fire1.bmp", "yes_ok.bmp"})
{
    setSelectionMode(NoSelection);
    setExpandsOnDoubleClick(false);
}

bool GrantTree::show_catalogue(Connection& connection, const std::optional<QString>& app_code, const RowSet& held)
{
    // The old tree goes before the read, so after a failure the root stands alone.
    const TreeHandle root = start_anew();
    const RowsOutcome catalogue = read_catalogue(connection, app_code);
    if (!catalogue)
        return false;
    add_catalogue_items(root, {}, catalogue.rows, held);
    expandAll();
    return true;
}

void GrantTree::show_menu(const MenuItem& menu, const RowSet& held)
{
    add_menu_items(start_anew(), menu, held);
    expandAll();
}

TreeHandle GrantTree::start_anew()
{
    remove_all();
    return insert(0, {"菜单设置选择", {}, heading});
}

TreeHandle GrantTree::add_item(TreeHandle parent, const QString& menu_name, const QString& label, const RowSet& held)
{
    // Titles become headings whether or not a grant is held under their name.
    if (level(parent) < title_level)
        return insert(parent, {label, menu_name, heading});
    // Both names are trimmed, so padding in the stored grants does not hide a match. Rows count
    // from 1, and 0 or less means not held.
    const bool is_held = held.find_row("trim(menu_name) = :item", {{"item", menu_name.trimmed()}}) > 0;
    return insert(parent, {label, menu_name, is_held ? granted : refused});
}

void GrantTree::add_catalogue_items(TreeHandle parent, const QString& parent_name, const std::vector<Row>& catalogue,
                                    const RowSet& held)
{
    for (const Row& row : catalogue) {
        if (row[0].text() != parent_name)
            continue;
        const QString menu_name = row[1].text();
        const TreeHandle added = add_item(parent, menu_name, row[2].text(), held);
        // The level limit also ends the recursion when rows name each other as parents. An empty
        // name must not be followed, since it would match the top rows again.
        if (level(added) < deepest_level && !menu_name.isEmpty())
            add_catalogue_items(added, menu_name, catalogue, held);
    }
}

void GrantTree::add_menu_items(TreeHandle parent, const MenuItem& menu, const RowSet& held)
{
    const bool are_titles = level(parent) < title_level;
    for (const auto& entry : menu.items()) {
        // Skipping an entry skips everything below it too, since the recursion starts from added
        // entries.
        if (!entry->is_visible() || is_unrestricted(*entry) || (!are_titles && entry->is_separator()))
            continue;
        const QString label = are_titles ? entry->caption() : without_alt_shortcut(entry->caption());
        const TreeHandle added = add_item(parent, entry->id(), label, held);
        if (level(added) < deepest_level)
            add_menu_items(added, *entry, held);
    }
}

void GrantTree::toggle(TreeHandle handle)
{
    if (handle == 0)
        return;
    if (is_grantable(handle)) {
        const bool refuses = shows(handle, granted);
        // The new picture must be set first, because has_granted_child() below reads it. Refusing
        // the last granted item of level 4 thus refuses its parent on level 3 as well; with
        // another one still granted, the parent keeps its mark.
        set_picture(handle, refuses ? refused : granted);
        if (refuses)
            mark_children(handle, refused);
        // A grant opens the way to its item through the parent, and a refusal closes the parent once nothing under it
        // is left; a parent refused beside a granted child, as stored, stays refused when a sibling is refused.
        const TreeHandle parent = parent_of(handle);
        if (is_grantable(parent) && (!refuses || !has_granted_child(parent)))
            set_picture(parent, refuses ? refused : granted);
    }
    expandAll();
}

void GrantTree::mark_all(Mark mark)
{
    for (const TreeHandle handle : descendants_of()) {
        if (is_grantable(handle))
            set_picture(handle, mark);
    }
}

void GrantTree::mark_children(TreeHandle parent, Mark mark)
{
    // Direct children are enough: a refused item on level 3 has nothing deeper than level 4 below
    // it.
    for (const TreeHandle child : children_of(parent)) {
        if (!shows(child, fixed))
            set_picture(child, mark);
    }
}

bool GrantTree::has_granted_child(TreeHandle parent) const
{
    return std::ranges::any_of(children_of(parent), [this](TreeHandle child) { return shows(child, granted); });
}

void GrantTree::follow_children(TreeHandle parent)
{
    // With no granted child, or no children at all, the parent becomes refused; a fixed one is
    // left as it is.
    if (!shows(parent, fixed))
        set_picture(parent, has_granted_child(parent) ? granted : refused);
}

std::vector<Grant> GrantTree::grants() const
{
    std::vector<Grant> found;
    for (const TreeHandle handle : descendants_of()) {
        // Headings, refused and fixed items carry other pictures and are left out.
        if (const std::optional<TreeItem> shown = item(handle); shown && shown->picture == granted)
            found.push_back({shown->data.text(), shown->label, level(handle)});
    }
    return found;
}

bool GrantTree::shows(TreeHandle handle, Mark mark) const
{
    // A handle without an item shows no mark, so the answer is false.
    const std::optional<TreeItem> shown = item(handle);
    return shown && shown->picture == mark;
}

bool GrantTree::is_grantable(TreeHandle handle) const
{
    return level(handle) > title_level;
}
