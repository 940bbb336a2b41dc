// The grid's view, scrolling and printing. Keys, the mouse and editing are in grid_input.cpp.
#include "platform/grid/grid.h"

#include "platform/grid/cell_editor.h"
#include "platform/grid/grid_view.h"
#include "platform/report/print_job.h"
#include "platform/ui/actions.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/window.h"

#include <QApplication>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The preview goes before the style: a ruled layout is shown as a table only while it is not
// previewed.
GridView::Kind view_kind_of(const Layout& layout)
{
    if (layout.print.preview)
        return GridView::Kind::preview;
    return layout.style == Layout::Style::ruled ? GridView::Kind::table : GridView::Kind::bands;
}

std::unique_ptr<GridView> make_view(GridView::Kind kind, Grid& grid)
{
    if (kind == GridView::Kind::preview)
        return make_preview(grid);
    return kind == GridView::Kind::table ? make_table_view(grid) : make_band_view(grid);
}

} // namespace

Grid::Grid(const QString& layout_name) : m_editor(std::make_unique<CellEditor>(*this))
{
    setFrameStyle(StyledPanel | Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    // Keeps the layout from imposing the view's size limits on the grid, which gives its own in
    // sizeHint() and minimumSizeHint().
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    m_editor->edited = [this] { editchanged({current_row(), m_current_column, edit_text()}); };
    m_editor->chosen = [this](const Choice& choice) { dispatch([&] { choose(choice); }); };
    // A single shot gathers several changes of the look into one refresh.
    m_refresh_timer.setSingleShot(true);
    connect(&m_refresh_timer, &QTimer::timeout, this, &Grid::refresh);
    set_layout(layout_name);
}

// The order matters. The view's callback leads to place_editor(), which needs the editor, so it is
// silenced first. The editor sits on the view's row surface and goes before it. Events that arrive
// meanwhile find a null pointer in event() or eventFilter() and are left alone.
Grid::~Grid()
{
    m_view->moved = [] {};
    m_editor.reset();
    m_view.reset();
}

// Brings a pending change of the look up to date before anyone measures or hits the view, instead
// of waiting for the timer.
GridView& Grid::view() const
{
    if (m_look_changed)
        const_cast<Grid*>(this)->refresh(); // only catches up with a change that was already made
    return *m_view;
}

void Grid::refresh()
{
    // Must be cleared first: place_editor() does nothing while it is set, and view() would call
    // refresh() again.
    m_look_changed = false;
    // A view of the right kind is kept and only told of the change.
    if (const GridView::Kind kind = view_kind_of(definition()); !m_view || m_view->kind() != kind)
        replace_view(make_view(kind, *this));
    m_view->look_changed();
    place_editor();
}

void Grid::replace_view(std::unique_ptr<GridView> next)
{
    // The editor moves to the new surface before the old view is given up, so that it does not go
    // with the old widgets.
    m_editor->move_into(next->row_surface());
    if (m_view) { // its own mouse event may be what replaces it
        m_view->moved = [] {};
        m_view->widget().hide();
        // release() keeps the smart pointer from deleting the view at once, while one of its event
        // handlers may still be running; deleteLater() waits for the event loop.
        m_view.release()->widget().deleteLater();
    }
    m_view = std::move(next);
    m_view->moved = [this] { place_editor(); };
    m_view->widget().setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout()->addWidget(&m_view->widget());
    m_view->widget().show();
    // Gives the view its real size now, since the editor is placed by it before the event loop
    // would get round to the layout.
    layout()->activate();
    // The surfaces receive the mouse events themselves; the filter is what brings them to
    // eventFilter() of the grid.
    for (QWidget* surface : m_view->surfaces()) {
        surface->setMouseTracking(true);
        surface->installEventFilter(this);
    }
}

// Brings the view, the current cell and the editor in line with a change of the rows or the
// layout. A new look waits for the timer, but a new layout is taken up at once. The other changes
// go on to repaint and to place the editor.
void Grid::changed(Change change)
{
    switch (change) {
    case Change::look:
        m_look_changed = true;
        return m_refresh_timer.start(0);
    case Change::layout:
        // The column, the announced cell and the edited record belong to the old layout and are
        // forgotten before anything is drawn from the new one.
        m_current_column.clear();
        m_focused_cell = {};
        m_edited_record = nullptr;
        return refresh();
    case Change::all_rows:
    case Change::row_count:
        // With the announced cell forgotten, the first row that comes later is announced again,
        // even in the same row and column as before.
        if (row_count() == 0)
            m_focused_cell = {};
        view().rows_changed();
        break;
    case Change::current_row:
        if (current_row() > 0)
            view().bring_into_view(current_row(), nullptr);
        settle_current_cell();
        break;
    case Change::values:
        break;
    case Change::choices:
        if (const Element* field = current_field(); field && field->edit.kind == EditStyle::Kind::drop_down)
            m_edited_record = nullptr; // its list is offered afresh
        break;
    }
    m_view->repaint_all();
    place_editor();
    // Sent last and handled at once, so a receiver finds the view repainted and the editor in
    // place.
    if (change == Change::all_rows || change == Change::row_count) {
        QEvent rows_changed(rows_changed_event());
        QCoreApplication::sendEvent(this, &rows_changed);
    }
}

void Grid::keep_responsive()
{
    application().keep_responsive();
}

void Grid::show_error(const Outcome& failure)
{
    tell("数据库错误", failure.error_text, MessageBox::Icon::stop);
}

void Grid::read_failed()
{
    // This runs at a later action, perhaps more than once. While it answers failed because the
    // focus is in a grid with unread rows, nothing has been tried yet.
    read_again_at_next_action(*this, [this] {
        // Rows added since are not moved while the cashier works in them; a command outside, or a check, reads.
        const QWidget* focused = QApplication::focusWidget();
        if (!has_read_rows() && row_count() > 0 && focused && (focused == this || isAncestorOf(focused)))
            return ReadAgain::failed;
        return read_what_is_missing();
    });
}

void Grid::widened(int by)
{
    // The window keeps the room that this grid asks for, with its longest value shown whole.
    if (Window* window = window_of(this))
        window->widen_preference(*this, by * definition().zoom / 100);
}

// Tells a plain success from one that put new rows before the cashier. Going from no read rows to
// five answers shown, unless the grid only offers choices; a read that finds no rows answers read.
ReadAgain Grid::read_what_is_missing()
{
    const int before = row_count();
    const bool had_rows = has_read_rows();
    if (!read_again())
        return ReadAgain::failed;
    const bool rows_came = !had_rows && has_read_rows() && row_count() > before;
    return rows_came && !m_offers_choices ? ReadAgain::shown : ReadAgain::read;
}

bool Grid::is_read_as_shown()
{
    // Rows that have just appeared count as false too, although the reading succeeded.
    return read_what_is_missing() == ReadAgain::read;
}

void Grid::scroll_to_row(int row)
{
    set_current_row(row);
}

void Grid::scroll_rows(int count)
{
    set_current_row(current_row() + count);
}

void Grid::scroll_pages(int count)
{
    // A refused text keeps its cell, so the page does not turn away from it.
    if (!accept_text())
        return;
    const int row = view().turn_pages(count);
    if (row <= row_count() || !definition().print.preview) // the last page may hold the summary alone
        set_current_row(row);
}

int Grid::page_count() const
{
    return Pages(*this, page_layout_of(definition().print)).count();
}

int Grid::current_page() const
{
    return view().current_page();
}

bool Grid::print()
{
    if (!has_layout())
        return false;
    const std::optional<int> printed = print_pages(*this, window());
    // Only an empty optional is a failure; a count of zero pages still answers true and shows no
    // message.
    if (!printed)
        tell("提示", "打印失败!请检查打印机.", MessageBox::Icon::warning);
    return printed.has_value();
}

QRect Grid::reveal(int row, const QString& name)
{
    const Element* element = definition().find(name);
    if (!element)
        return {};
    // For an element outside the rows, the current row serves as the place to scroll to, or row 1
    // when there is none.
    view().bring_into_view(has_row(row) ? row : std::max(current_row(), 1), element);
    // The area is relative to the view's widget, and is moved by that widget's place to be
    // relative to the grid.
    return view().area_of(row, *element).translated(view().widget().pos());
}

int Grid::whole_width() const
{
    return definition().width() * definition().zoom / 100 + 2 * frameWidth() +
           style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

int Grid::whole_width_to(const QString& column) const
{
    const Element* last = definition().find(column);
    // QRect::right() is the last pixel inside, hence the 1. In a layout 500 wide, a column at 200
    // that is 100 wide ends at 299 and leaves 500 - 299 - 1 = 200 beyond it. An unknown column
    // leaves 0, which gives the whole width.
    const int beyond = last ? definition().width() - last->area.right() - 1 : 0;
    return whole_width() - beyond * definition().zoom / 100;
}

QSize Grid::sizeHint() const
{
    return {240, 120};
}

QSize Grid::minimumSizeHint() const
{
    return {60, 24};
}
