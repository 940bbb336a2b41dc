#include "platform/ui/frame_window.h"

#include "platform/ui/menu_bar.h"
#include "platform/ui/windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

Window* sheet_in(const QMdiSubWindow* border)
{
    auto* sheet = border ? dynamic_cast<Window*>(border->widget()) : nullptr;
    return sheet && sheet->is_open() ? sheet : nullptr;
}

bool is_backdrop(const QWidget& border)
{
    return border.windowFlags().testFlag(Qt::FramelessWindowHint);
}

void collect_buttons(const MenuItem& parent, std::vector<MenuItem*>& items)
{
    for (const auto& item : parent.items()) {
        if (!item->design().button.picture.isEmpty() && item->design().button.visible)
            items.push_back(item.get());
        collect_buttons(*item, items);
    }
}

} // namespace

FrameWindow::FrameWindow() : m_menu_bar(new MenuBar), m_toolbar(new QToolBar), m_client_area(new QMdiArea)
{
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_toolbar->setIconSize({24, 24});
    m_client_area->viewport()->installEventFilter(this);
    connect(m_client_area, &QMdiArea::subWindowActivated, this, [this] { fit_drop_downs(); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->setMenuBar(m_menu_bar);
    layout->addWidget(m_toolbar);
    layout->addWidget(m_client_area, 1);
}

FrameWindow::~FrameWindow()
{
    m_client_area->viewport()->removeEventFilter(this);
}

void FrameWindow::set_menu(std::unique_ptr<MenuItem> menu)
{
    m_menu_bar->clear();
    m_toolbar->clear();
    // The old menu lives on, since one of its items may be what is running.
    m_former_menus.push_back(std::exchange(m_menu, std::move(menu)));
    m_groups.clear();
    add_items(*m_menu_bar, *m_menu);
    fit_drop_downs();
    build_toolbar();
}

void FrameWindow::add_items(QWidget& holder, const MenuItem& parent)
{
    for (const auto& item : parent.items()) {
        holder.addAction(&item->menu_action());
        if (item->items().empty())
            continue;
        QMenu* drop_down = m_drop_downs.emplace_back(std::make_unique<QMenu>(this)).get();
        m_groups.push_back({&item->menu_action(), drop_down, item->design().lists_sheets});
        add_items(*drop_down, *item);
        drop_down->installEventFilter(this); // to hear when its items are shown or hidden
        if (item->design().lists_sheets)
            connect(drop_down, &QMenu::aboutToShow, this, [=, this] { list_sheets(*drop_down); });
    }
}

// Qt pops a drop-down without a visible item up at no size, where it takes every click and key unseen, and from
// then on never brings that drop-down to the screen again. So a group has its drop-down only while there is
// something in it to choose: an operator who may choose nothing there clicks it in vain.
void FrameWindow::fit_drop_downs()
{
    const bool lists_a_sheet = !sheet_borders().empty();
    const auto is_choice = [this](const QAction* action) {
        const bool is_sheet_entry = std::ranges::find(m_sheet_entries, action, &std::unique_ptr<QAction>::get) !=
                                    m_sheet_entries.end(); // of the last drop-down: the sheets are counted anew
        return action->isVisible() && !action->isSeparator() && !is_sheet_entry;
    };
    for (const Group& group : m_groups) {
        const bool has_choice =
            (group.lists_sheets && lists_a_sheet) || std::ranges::any_of(group.drop_down->actions(), is_choice);
        QMenu* wanted = has_choice ? group.drop_down : nullptr;
        if (group.item->menu() != wanted)
            group.item->setMenu(wanted);
    }
}

void FrameWindow::build_toolbar()
{
    std::vector<MenuItem*> items;
    collect_buttons(*m_menu, items);
    std::ranges::stable_sort(items, {}, [](const MenuItem* item) { return item->design().button.order; });
    for (MenuItem* item : items) {
        if (item->design().button.gap_before)
            m_toolbar->addSeparator();
        m_toolbar->addAction(&item->toolbar_action());
    }
}

void FrameWindow::list_sheets(QMenu& drop_down)
{
    m_sheet_entries.clear();
    const auto add_entry = [&](const QString& text) {
        QAction* entry = m_sheet_entries.emplace_back(std::make_unique<QAction>(text)).get();
        drop_down.addAction(entry);
        return entry;
    };
    add_entry({})->setSeparator(true);
    for (const QMdiSubWindow* border : m_client_area->subWindowList()) {
        Window* sheet = sheet_in(border);
        if (!sheet || is_backdrop(*border))
            continue;
        QAction* entry = add_entry(QString("&%1 %2").arg(m_sheet_entries.size()).arg(sheet->windowTitle()));
        entry->setCheckable(true);
        entry->setChecked(sheet == top_sheet());
        connect(entry, &QAction::triggered, sheet, &Window::bring_to_front);
    }
}

std::vector<const QMdiSubWindow*> FrameWindow::sheet_borders() const
{
    std::vector<const QMdiSubWindow*> borders;
    for (const QMdiSubWindow* border : m_client_area->subWindowList()) {
        if (sheet_in(border) && !is_backdrop(*border))
            borders.push_back(border);
    }
    return borders;
}

std::vector<Window*> FrameWindow::sheets() const
{
    std::vector<Window*> sheets;
    for (const QMdiSubWindow* border : m_client_area->subWindowList(QMdiArea::StackingOrder)) {
        if (Window* sheet = sheet_in(border))
            sheets.insert(is_backdrop(*border) ? sheets.begin() : sheets.end(), sheet);
    }
    return sheets;
}

void FrameWindow::take_sheet(Window& sheet)
{
    const QSize designed = sheet.size();
    QMdiSubWindow* border = m_client_area->addSubWindow(&sheet, Qt::SubWindow | sheet.decoration());
    border->setAttribute(Qt::WA_DeleteOnClose, false);
    border->hide();
    sheet.m_sheet_border = border;
    sheet.setAutoFillBackground(true);
    border->setEnabled(sheet.m_has_border); // or a click would raise a backdrop over the other sheets
    if (!sheet.m_has_border)
        return border->setGeometry(m_client_area->viewport()->rect());
    border->resize(designed.grownBy(border->contentsMargins()));
}

void FrameWindow::place_sheet(Window& sheet)
{
    QWidget& border = sheet.outer();
    std::vector<QPoint> taken; // the corners of the sheets open before
    for (const QMdiSubWindow* other : sheet_borders()) {
        if (other != &border)
            taken.push_back(other->pos());
    }
    // Not where Qt would put it, beside the others and partly out of sight.
    QPoint corner = cascade_position(taken, border.size(), border.contentsMargins().top());
    // Where its controls would not show whole there, it stands as far left and up as it must to keep them whole,
    // and then below the title bars of the sheets that hold that place, where it has the room. One that fits nowhere
    // whole keeps its place, with its title bar in sight.
    const QSize area = m_client_area->viewport()->size();
    const QSize whole = border.minimumSizeHint();
    const int step = border.contentsMargins().top();
    if (whole.width() <= area.width())
        corner.setX(std::min(corner.x(), area.width() - whole.width()));
    if (whole.height() <= area.height())
        corner.setY(std::min(corner.y(), area.height() - whole.height()));
    while (std::ranges::find(taken, corner) != taken.end() && step > 0 &&
           corner.y() + step + whole.height() <= area.height())
        corner.ry() += step;
    border.move(corner);
    const QSize room = area - QSize(corner.x(), corner.y());
    if (border.width() > room.width() || border.height() > room.height())
        sheet.fit_controls(room.expandedTo({0, 0}));
}

// Each sheet opens one title bar lower and further right than the sheet opened last, so that the title of every
// sheet stays in sight. Where that would reach out of the client area, a new round of the cascade begins at the top,
// one title bar further right than the round before, so that no sheet opens exactly on another. A place that an open
// sheet holds is passed over; when every place that fits is held, the sheet goes on to the right, where place_sheet
// makes it narrower as far as its controls allow.
QPoint FrameWindow::cascade_position(const std::vector<QPoint>& taken, QSize size, int step) const
{
    if (step <= 0)
        return {};
    const QSize room = m_client_area->viewport()->size() - size;
    const int last_across = std::max(0, room.width() / step);
    const int last_down = std::max(0, room.height() / step);
    using Place = std::pair<int, int>; // the round, and the place in it
    std::vector<Place> places;         // that fit, in the order of the cascade
    for (int round = 0; round <= last_across; ++round) {
        for (int place = 0; place <= std::min(last_down, last_across - round); ++place)
            places.emplace_back(round, place);
    }
    const auto corner = [step](Place place) {
        return QPoint((place.first + place.second) * step, place.second * step);
    };
    const auto is_free = [&](QPoint point) { return std::ranges::find(taken, point) == taken.end(); };

    std::size_t next = 0;
    if (!taken.empty()) {
        const QPoint last = taken.back();
        next = std::ranges::upper_bound(places, Place(last.x() / step - last.y() / step, last.y() / step)) -
               places.begin();
    }
    for (std::size_t tried = 0; tried < places.size(); ++tried) {
        if (const QPoint point = corner(places[(next + tried) % places.size()]); is_free(point))
            return point;
    }
    for (int round = last_across + 1;; ++round) {
        if (const QPoint point = corner({round, 0}); is_free(point))
            return point;
    }
}

bool FrameWindow::close_inner_windows()
{
    const std::vector<Window*> open = sheets();
    if (!std::all_of(open.rbegin(), open.rend(), [](Window* sheet) { return sheet->close(); }))
        return false;
    for (Window* window : open_windows()) {
        if (window != this)
            window->discard();
    }
    return true;
}

bool FrameWindow::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() == QEvent::ActionChanged && qobject_cast<QMenu*>(receiver))
        fit_drop_downs();
    if (event->type() == QEvent::Resize) {
        const QSize area = m_client_area->viewport()->size();
        for (QMdiSubWindow* border : m_client_area->subWindowList()) {
            if (is_backdrop(*border))
                border->setGeometry(m_client_area->viewport()->rect());
            else if (Window* sheet = sheet_in(border))
                sheet->grow_into((area - QSize(border->x(), border->y())).expandedTo({0, 0}));
        }
    }
    return Window::eventFilter(receiver, event);
}
