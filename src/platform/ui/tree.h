#pragma once

#include "platform/ui/control.h"
#include "platform/values/value.h"

#include <QTreeWidget>

#include <unordered_map>

/// Names an item for as long as it is in its tree. 0 is none, and as a parent the top level.
using TreeHandle = std::int64_t;

struct TreeItem {
    QString label;
    Value data;
    int picture = 1;          ///< position among the tree's pictures
    int selected_picture = 0; ///< while the item is the current one; 0 for the same as `picture`
    bool children = false;    ///< shows an expander even while nothing is under the item
};

class Tree : public ControlOf<QTreeWidget> {
public:
    explicit Tree(const QStringList& pictures = {});

    Event<TreeHandle> clicked{this, "clicked"}; ///< 0 on blank space
    Event<TreeHandle> doubleclicked{this, "doubleclicked"};
    Event<TreeHandle> selectionchanged{this, "selectionchanged"};

    void set_pictures(const QStringList& pictures);

    /// Adds an item as the last child of `parent`. Answers 0 when there is no such parent.
    TreeHandle insert(TreeHandle parent, const TreeItem& item);
    void remove_all();

    std::optional<TreeItem> item(TreeHandle handle) const;
    void set_item(TreeHandle handle, const TreeItem& item);
    void set_picture(TreeHandle handle, int picture);

    /// 1 at the top; 0 for no item.
    int level(TreeHandle handle) const;
    TreeHandle parent_of(TreeHandle handle) const;
    std::vector<TreeHandle> children_of(TreeHandle parent) const;
    /// Every item below `parent`, in the order shown.
    std::vector<TreeHandle> descendants_of(TreeHandle parent = 0) const;
    /// The first item that carries `data`.
    TreeHandle find_data(const Value& data) const;

    TreeHandle current() const;
    void select(TreeHandle handle);
    void expand_item(TreeHandle handle);
    /// Where the item is in the viewport, once its parents are expanded and it is scrolled into view.
    QRect reveal(TreeHandle handle);
    /// The width at which the tree shows every label whole without scrolling across, also those of collapsed items, and
    /// with room for a scroll bar down.
    int whole_width() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    /// A label that runs past the pane's edge shows whole where the pointer rests on it.
    bool viewportEvent(QEvent* event) override;

private:
    class Node;

    Node* node(TreeHandle handle) const;
    static TreeHandle handle_of(const QTreeWidgetItem* item);
    /// The item under the pointer, 0 for blank space, and nothing on an item's expander.
    std::optional<TreeHandle> hit_by(const QMouseEvent& event) const;
    void present(Node& node) const;

    std::vector<QIcon> m_pictures;
    std::unordered_map<TreeHandle, Node*> m_nodes;
    TreeHandle m_last_handle = 0;
};

/// An item to be put under the one whose code is `parent_code`.
struct TreeRow {
    Value code;
    Value parent_code;
    TreeItem item;
};

/// Inserts under `parent` the rows whose parent code is `code`, each with all its descendants, in the order of
/// `rows`. A null or empty code, or one already on the path, is shown but not descended into.
void build_tree(Tree& tree, TreeHandle parent, const Value& code, const std::vector<TreeRow>& rows);
