#pragma once

#include "platform/ui/event.h"

#include <QAction>
#include <QString>

#include <memory>

/// An item's button on the frame's toolbar.
struct ToolbarButton {
    QString picture; ///< empty for an item without a button
    QString text;
    int order = 0;
    bool gap_before = false;
    bool visible = true;
};

/// A menu item as designed.
struct MenuEntry {
    QString id;      ///< the name under which rights to it are granted
    QString caption; ///< "-" for a separator; after a tab, the name of the shortcut
    std::function<void()> action;
    int shortcut = 0; ///< a Qt::Key
    ToolbarButton button;
    bool visible = true;
    bool enabled = true;
    bool lists_sheets = false; ///< the titles of the open sheets follow its items
    std::vector<MenuEntry> items;
};

/// A running menu item; the menu itself is the item that holds the top level.
class MenuItem {
public:
    explicit MenuItem(MenuEntry entry);

    const MenuEntry& design() const { return m_design; }
    const QString& id() const { return m_design.id; }
    const QString& caption() const { return m_design.caption; }
    bool is_separator() const { return caption() == "-"; }
    const std::vector<std::unique_ptr<MenuItem>>& items() const { return m_items; }
    /// This item or the first one below it with this identifier.
    MenuItem* find(const QString& id);
    /// The item that holds the top level, which this one is below.
    const MenuItem& menu() const { return m_parent ? m_parent->menu() : *this; }

    bool is_visible() const { return m_visible; }
    bool is_enabled() const { return m_enabled; }
    /// A hidden item's toolbar button stays.
    void set_visible(bool visible);
    void set_enabled(bool enabled);
    /// Gives this item and all below it their designed states again.
    void restore();

    /// Does what the item stands for, unless it is disabled.
    void click() const;

    QAction& menu_action() { return m_menu_action; }
    QAction& toolbar_action() { return m_toolbar_action; }

private:
    MenuEntry m_design; ///< without its items
    std::vector<std::unique_ptr<MenuItem>> m_items;
    const MenuItem* m_parent = nullptr;
    bool m_visible = true;
    bool m_enabled = true;
    QAction m_menu_action;
    QAction m_toolbar_action;
};
