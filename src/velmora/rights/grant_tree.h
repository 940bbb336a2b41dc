#pragma once

#include "platform/ui/tree.h"
#include "velmora/rights/grants.h"

class MenuItem;
class RowSet;

/// A menu as a tree in which items are granted and refused: the root, the menu's titles, and two levels of items.
/// The pictures are the state. Each filling replaces the tree, and ticks the items whose `menu_name` is in `held`.
class GrantTree : public Tree {
public:
    /// The pictures. Nothing is carried to an item that is `fixed`.
    enum Mark { granted = 1, refused, heading, fixed };

    GrantTree();

    /// Shows the catalogue of one module, or of all. False, with the root alone, when it cannot be read.
    [[nodiscard]] bool show_catalogue(Connection& connection, const std::optional<QString>& app_code,
                                      const RowSet& held);
    /// Shows the visible items of a running menu that need a grant.
    void show_menu(const MenuItem& menu, const RowSet& held);

    /// Granting an item grants its parent but not its children. Refusing it refuses its children, and its parent
    /// with the last of them.
    void toggle(TreeHandle handle);
    void mark_all(Mark mark);
    void mark_children(TreeHandle parent, Mark mark);
    /// Grants the item if one of its children is granted, and otherwise refuses it.
    void follow_children(TreeHandle parent);

    /// The granted items, in the order shown.
    std::vector<Grant> grants() const;

private:
    TreeHandle start_anew();
    TreeHandle add_item(TreeHandle parent, const QString& menu_name, const QString& label, const RowSet& held);
    void add_catalogue_items(TreeHandle parent, const QString& parent_name, const std::vector<Row>& catalogue,
                             const RowSet& held);
    void add_menu_items(TreeHandle parent, const MenuItem& menu, const RowSet& held);
    bool shows(TreeHandle handle, Mark mark) const;
    bool is_grantable(TreeHandle handle) const;
    bool has_granted_child(TreeHandle parent) const;
};
