/*
 * Keeps a tree widget whose items callers address by number instead of by pointer. Each number
 * leads through `m_nodes` to a node that holds a copy of the caller's item, and `present` turns
 * that copy into the label, expander and icon on screen. A change therefore goes into the copy
 * first and is then presented. Mouse presses and changes of the current item come back to the
 * caller as events that carry handles. `build_tree` fills a tree from flat rows that name their
 * parents by code.
 */
#include "platform/ui/tree.h"

#include "platform/ui/look.h"

#include <QHash>
#include <QHeaderView>
#include <QMouseEvent>
#include <QSet>
#include <QStyle>
#include <QToolTip>

// The widget owns the nodes and `m_nodes` only points to them, so an entry must not outlive its
// item.
class Tree::Node : public QTreeWidgetItem {
public:
    Node(TreeHandle handle, TreeItem item) : handle(handle), item(std::move(item)) {}

    TreeHandle handle;
    TreeItem item;
};

Tree::Tree(const QStringList& pictures)
{
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setIconSize({16, 16});
    // A label wider than the pane is never cut short: the tree scrolls across to it.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    set_pictures(pictures);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* now, QTreeWidgetItem* before) {
        // The icon can depend on which item is current, so both the item left and the one entered
        // are presented anew. Either may be null, which gives handle 0 and finds no node.
        for (const QTreeWidgetItem* changed : {before, now}) {
            if (Node* found = node(handle_of(changed)))
                present(*found);
        }
        // Losing the current item without gaining another, as when the tree is cleared, raises no
        // event.
        if (now)
            selectionchanged(handle_of(now));
    });
}

void Tree::set_pictures(const QStringList& pictures)
{
    m_pictures.clear();
    for (const QString& name : pictures)
        m_pictures.push_back(icon(name));
}

Tree::Node* Tree::node(TreeHandle handle) const
{
    const auto found = m_nodes.find(handle);
    return found == m_nodes.end() ? nullptr : found->second;
}

TreeHandle Tree::handle_of(const QTreeWidgetItem* item)
{
    const auto* node = dynamic_cast<const Node*>(item);
    return node ? node->handle : 0;
}

void Tree::present(Node& node) const
{
    const TreeItem& item = node.item;
    // Pictures count from 1: with three of them, 3 takes `m_pictures[2]`, while 0 or 4 leaves the
    // item without an icon.
    const int picture = &node == currentItem() && item.selected_picture > 0 ? item.selected_picture : item.picture;
    node.setText(0, item.label);
    node.setChildIndicatorPolicy(item.children ? Node::ShowIndicator : Node::DontShowIndicatorWhenChildless);
    node.setIcon(0, picture > 0 && picture <= std::ssize(m_pictures) ? m_pictures[picture - 1] : QIcon());
}

TreeHandle Tree::insert(TreeHandle parent, const TreeItem& item)
{
    QTreeWidgetItem* holder = parent == 0 ? invisibleRootItem() : node(parent);
    if (!holder)
        return 0;
    // Handles start at 1 and go on counting after `remove_all`, so an old handle never comes to
    // name a newer item.
    auto* added = new Node(++m_last_handle, item);
    m_nodes[added->handle] = added;
    present(*added);
    holder->addChild(added);
    return added->handle;
}

void Tree::remove_all()
{
    // The handles go first, because clearing the widget can signal a change of the current item,
    // and the handler must then find no node to present.
    m_nodes.clear();
    clear();
}

std::optional<TreeItem> Tree::item(TreeHandle handle) const
{
    const Node* found = node(handle);
    return found ? std::optional(found->item) : std::nullopt;
}

void Tree::set_item(TreeHandle handle, const TreeItem& item)
{
    if (Node* found = node(handle)) {
        found->item = item;
        present(*found);
    }
}

void Tree::set_picture(TreeHandle handle, int picture)
{
    // The selected picture is reset to 0, so the new picture also shows while the item is current.
    if (const Node* found = node(handle))
        set_item(handle, {found->item.label, found->item.data, picture, 0, found->item.children});
}

int Tree::level(TreeHandle handle) const
{
    int level = 0;
    // A top-level item has a null parent here, not the invisible root, so it counts as 1.
    for (const QTreeWidgetItem* item = node(handle); item; item = item->parent())
        ++level;
    return level;
}

TreeHandle Tree::parent_of(TreeHandle handle) const
{
    const Node* found = node(handle);
    return found ? handle_of(found->parent()) : 0;
}

std::vector<TreeHandle> Tree::children_of(TreeHandle parent) const
{
    const QTreeWidgetItem* holder = parent == 0 ? invisibleRootItem() : node(parent);
    std::vector<TreeHandle> children;
    for (int index = 0; holder && index < holder->childCount(); ++index)
        children.push_back(handle_of(holder->child(index)));
    return children;
}

std::vector<TreeHandle> Tree::descendants_of(TreeHandle parent) const
{
    std::vector<TreeHandle> found;
    std::vector<TreeHandle> waiting{parent};
    while (!waiting.empty()) {
        const TreeHandle next = waiting.back();
        waiting.pop_back();
        if (next != parent)
            found.push_back(next);
        const std::vector<TreeHandle> children = children_of(next);
        // The last child is pushed first, so the first is popped first and its whole branch comes
        // before its next sibling. With B and C under A, and D under B, the order is A, B, D, C.
        waiting.insert(waiting.end(), children.rbegin(), children.rend());
    }
    return found;
}

TreeHandle Tree::find_data(const Value& data) const
{
    for (const TreeHandle handle : descendants_of()) {
        if (node(handle)->item.data == data)
            return handle;
    }
    return 0;
}

TreeHandle Tree::current() const
{
    return handle_of(currentItem());
}

void Tree::select(TreeHandle handle)
{
    setCurrentItem(node(handle));
}

void Tree::expand_item(TreeHandle handle)
{
    if (Node* found = node(handle))
        found->setExpanded(true);
}

QRect Tree::reveal(TreeHandle handle)
{
    scrollToItem(node(handle));
    return visualItemRect(node(handle));
}

int Tree::whole_width() const
{
    int widest = 0;
    for (const TreeHandle handle : descendants_of()) {
        // An undecorated root level has no indent of its own. At an indentation of 20, an item of
        // level 3 starts at 60 with root decoration and at 40 without.
        const int indent = indentation() * (level(handle) - (rootIsDecorated() ? 0 : 1));
        widest = std::max(widest, indent + sizeHintForIndex(indexFromItem(node(handle))).width());
    }
    return widest + 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

std::optional<TreeHandle> Tree::hit_by(const QMouseEvent& event) const
{
    const QPoint position = event.position().toPoint();
    const QTreeWidgetItem* hit = itemAt(position);
    // The item's rectangle begins after its indent and expander, so a point to the left of it is
    // on the row but not on the item.
    if (hit && position.x() < visualItemRect(hit).left())
        return std::nullopt;
    return handle_of(hit);
}

void Tree::mousePressEvent(QMouseEvent* event)
{
    // Found before the base class handles the press, which may change the current item and so run
    // handlers that alter the tree. `clicked` then follows any `selectionchanged` of the same
    // press.
    const std::optional<TreeHandle> hit = hit_by(*event);
    ControlOf::mousePressEvent(event);
    if (hit && event->button() != Qt::RightButton)
        clicked(*hit);
}

void Tree::mouseDoubleClickEvent(QMouseEvent* event)
{
    const std::optional<TreeHandle> hit = hit_by(*event);
    ControlOf::mouseDoubleClickEvent(event);
    if (hit && event->button() == Qt::LeftButton)
        doubleclicked(*hit);
}

void build_tree(Tree& tree, TreeHandle parent, const Value& code, const std::vector<TreeRow>& rows)
{
    QHash<QString, std::vector<const TreeRow*>> children;
    for (const TreeRow& row : rows) {
        // The map points into `rows` and keeps their order among siblings. A row with a null
        // parent code is placed nowhere.
        if (!row.parent_code.is_null())
            children[row.parent_code.text()].push_back(&row);
    }

    struct Step {
        TreeHandle handle;
        QString code;
        std::size_t next_child = 0;
    };
    // An explicit stack takes the place of recursion, so deep data cannot exhaust the call stack.
    std::vector<Step> path{{parent, code.text()}};
    QSet<QString> codes_on_path{code.text()};
    while (!path.empty()) {
        Step& step = path.back();
        const auto below = children.constFind(step.code);
        if (below == children.cend() || step.next_child == below->size()) {
            // The code is released once its branch is done, so another branch that holds the same
            // code is filled as well. This must come before the pop, which ends the life of
            // `step`.
            codes_on_path.remove(step.code);
            path.pop_back();
            continue;
        }
        const TreeRow& row = *(*below)[step.next_child++];
        const TreeHandle handle = tree.insert(step.handle, row.item);
        const QString row_code = row.code.text();
        // With A under B and B under A, starting at code A inserts B, then A below it, and stops
        // there. The push may move the path's storage, so `step` must not be used after it.
        if (!row_code.isEmpty() && !codes_on_path.contains(row_code)) {
            codes_on_path.insert(row_code);
            path.push_back({handle, row_code});
        }
    }
}

bool Tree::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return ControlOf<QTreeWidget>::viewportEvent(event);
    const auto& rest = static_cast<const QHelpEvent&>(*event);
    const QTreeWidgetItem* under = itemAt(rest.pos());
    const QModelIndex index = under ? indexFromItem(under) : QModelIndex();
    QRect shown = under ? visualItemRect(under) : QRect();
    if (under)
        shown.setWidth(sizeHintForIndex(index).width()); // the label's own, not its column's
    // In a viewport 200 wide, a label that starts at 40 and is 180 wide ends at 219, so it gets a
    // tip.
    if (under && (shown.left() < 0 || shown.right() >= viewport()->width()))
        QToolTip::showText(rest.globalPos(), under->text(0), viewport(), shown);
    else
        QToolTip::hideText();
    return true;
}
