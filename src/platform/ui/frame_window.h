#pragma once

#include "platform/ui/menu.h"
#include "platform/ui/window.h"

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QToolBar;

/// The main window: a menu, a toolbar built from its items, and the client area in which sheets open.
/// A sheet without a border is a backdrop: it fills the client area, behind all others and out of the window list.
class FrameWindow : public Window {
public:
    FrameWindow();
    ~FrameWindow() override;

    /// Shows `menu` in place of the present one.
    void set_menu(std::unique_ptr<MenuItem> menu);
    MenuItem* menu() const { return m_menu.get(); }
    /// The open sheets, from the back to the front.
    std::vector<Window*> sheets() const;
    QMdiArea& client_area() const { return *m_client_area; }

protected:
    bool close_inner_windows() override;
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    friend class WindowOpener;
    friend class Window;

    /// A menu item with items of its own, and the drop-down that shows them.
    struct Group {
        QAction* item;
        QMenu* drop_down;
        bool lists_sheets;
    };

    /// The borders of the open sheets, backdrops left out.
    std::vector<const QMdiSubWindow*> sheet_borders() const;
    void take_sheet(Window& sheet);
    /// Puts a sheet, at the size at which it opens, where the cascade has room for it. Where no free place has room
    /// for all of it, it becomes smaller, as far as its controls allow, and where that is not enough it stands
    /// further left and up, where it fits whole.
    void place_sheet(Window& sheet);
    /// Where a sheet of `size` opens beside open sheets at `taken`, the last opened last; `step` is the height of its
    /// title bar.
    QPoint cascade_position(const std::vector<QPoint>& taken, QSize size, int step) const;
    void add_items(QWidget& holder, const MenuItem& parent);
    void fit_drop_downs();
    void build_toolbar();
    void list_sheets(QMenu& drop_down);

    QMenuBar* m_menu_bar;
    QToolBar* m_toolbar;
    QMdiArea* m_client_area;
    std::unique_ptr<MenuItem> m_menu;
    std::vector<std::unique_ptr<MenuItem>> m_former_menus;
    std::vector<std::unique_ptr<QMenu>> m_drop_downs;
    std::vector<Group> m_groups; ///< of the present menu
    std::vector<std::unique_ptr<QAction>> m_sheet_entries;
};
