/*
 * Builds a tree of running items from a designed menu. Each item owns a menu action and a toolbar
 * action, and both lead to click(), which dispatches the designed action under the identifiers of
 * the top level and of the item.
 */
#include "platform/ui/menu.h"

#include "platform/ui/look.h"

MenuItem::MenuItem(MenuEntry entry) : m_design(std::move(entry))
{
    // Takes the entries out of the design, so that each is moved into its child rather than
    // copied, and design().items is empty afterwards.
    for (MenuEntry& item : std::exchange(m_design.items, {})) {
        m_items.push_back(std::make_unique<MenuItem>(std::move(item)));
        // Set only once the child is constructed: during its constructor, menu() would still
        // return the child itself.
        m_items.back()->m_parent = this;
    }

    m_menu_action.setText(caption());
    m_menu_action.setSeparator(is_separator());
    if (is_separator())
        m_menu_action.setText({}); // with a text, it would be drawn as the heading of a section
    if (m_design.shortcut != 0)
        m_menu_action.setShortcut(m_design.shortcut);
    m_toolbar_action.setText(m_design.button.text);
    for (QAction* action : {&m_menu_action, &m_toolbar_action}) {
        action->setObjectName(id());
        if (!m_design.button.picture.isEmpty())
            action->setIcon(icon(m_design.button.picture));
        QObject::connect(action, &QAction::triggered, action, [this] { click(); });
    }
    // Goes through the setters so that the flags and the actions agree from the start.
    set_visible(m_design.visible);
    set_enabled(m_design.enabled);
}

MenuItem* MenuItem::find(const QString& id)
{
    if (id == this->id())
        return this;
    // Depth first: an item's whole subtree is searched before its next sibling.
    for (const auto& item : m_items) {
        if (MenuItem* found = item->find(id))
            return found;
    }
    return nullptr;
}

void MenuItem::set_visible(bool visible)
{
    m_visible = visible;
    m_menu_action.setVisible(visible);
}

void MenuItem::set_enabled(bool enabled)
{
    m_enabled = enabled;
    m_menu_action.setEnabled(enabled);
    m_toolbar_action.setEnabled(enabled);
}

void MenuItem::restore()
{
    set_visible(m_design.visible);
    set_enabled(m_design.enabled);
    for (const auto& item : m_items)
        item->restore();
}

void MenuItem::click() const
{
    // Checked here too, since click() can be called without an action. An item with no designed
    // action does nothing.
    if (m_enabled && m_design.action)
        dispatch(m_design.action, HandlerSource(menu().id(), id(), "clicked"));
}
