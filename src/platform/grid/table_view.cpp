// The ruled style: a table of the detail band's fields, with the summary and the footer in a strip beneath it.
#include "platform/grid/grid_view.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Offers the visible detail fields as columns, without copying values: data() asks the grid each
// time. Only the row count and the order of the columns are kept here, so reload() must run after
// either has changed in the grid.
class TableModel : public QAbstractTableModel {
public:
    explicit TableModel(const Grid& grid) : m_grid(grid) {}

    void reload()
    {
        beginResetModel();
        m_row_count = m_grid.row_count();
        m_columns.clear();
        for (std::size_t index = 0; index < elements().size(); ++index) {
            const Element& element = elements()[index];
            if (element.band == Band::detail && element.visible && element.kind != Element::Kind::line)
                m_columns.push_back(index);
        }
        // Fields at x 200, 10 and 90 with indexes 0, 1 and 2 give m_columns {1, 2, 0}. The sort is
        // stable, so fields with the same x keep the order of the definition.
        std::ranges::stable_sort(m_columns, {}, [&](std::size_t index) { return elements()[index].area.x(); });
        endResetModel();
    }

    const Element* field_in(int column) const
    {
        // Column -1, which Qt gives for a point outside the columns, ends as null here. So does an
        // index kept from a longer list of elements, until the next reload().
        const bool exists = column >= 0 && column < columnCount() && m_columns[column] < elements().size();
        return exists ? &elements()[m_columns[column]] : nullptr;
    }

    const Element* heading_of(int column) const
    {
        const Element* field = field_in(column);
        // A heading belongs to a column only if both have exactly the same x. Of several such
        // texts the first in the definition counts.
        const auto found = std::ranges::find_if(elements(), [&](const Element& element) {
            return field && element.band == Band::header && element.kind == Element::Kind::text && element.visible &&
                   element.area.x() == field->area.x();
        });
        return found == elements().end() ? nullptr : &*found;
    }

    int column_of(const Element* element) const
    {
        // Addresses are compared, so the element must be one of the definition's own; a copy of it
        // gives -1, as null does.
        for (int column = 0; element && column < columnCount(); ++column) {
            if (element == field_in(column) || element == heading_of(column))
                return column;
        }
        return -1;
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_row_count; }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const Element* field = role == Qt::DisplayRole ? field_in(index.column()) : nullptr;
        // The model counts rows from 0, the grid from 1.
        const int row = index.row() + 1;
        return field ? m_grid.display_text(*field, m_grid.value_of(*field, row), row) : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
            return {};
        const Element* heading = heading_of(section);
        return heading ? m_grid.value_of(*heading, 1).text() : QString();
    }

private:
    const std::vector<Element>& elements() const { return m_grid.definition().elements; }

    const Grid& m_grid;
    std::vector<std::size_t> m_columns; ///< indexes of elements, from left to right
    int m_row_count = 0;
};

// Paints a cell from the same primitives as the strip and other bands, in place of the delegate's
// own text drawing.
class CellPainter : public QStyledItemDelegate {
public:
    CellPainter(const Grid& grid, const TableModel& model) : m_grid(grid), m_model(model) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto paint_in = [&](const QRect& area, const Element* element) {
            // The primitive comes with its designed area and a zoom of 1, so both are replaced by
            // those of the cell. Nothing is painted without an element or where the element is
            // hidden for this row.
            if (auto primitive = element ? primitive_of(m_grid, *element, index.row() + 1) : std::nullopt) {
                primitive->area = area;
                primitive->zoom = m_grid.definition().zoom / 100.0;
                primitive->has_border = false;
                paint_on_screen(*painter, m_grid, std::move(*primitive));
            }
        };
        paint_in(option.rect, m_model.field_in(index.column()));
        for (const Element& element : m_grid.definition().elements) {
            if (element.band == Band::detail && element.kind == Element::Kind::line)
                paint_in(option.rect.adjusted(0, option.rect.height() - 1, 0, 0), &element);
        }
    }

private:
    const Grid& m_grid;
    const TableModel& m_model;
};

class TableView : public QWidget, public GridView {
public:
    explicit TableView(Grid& grid) : m_grid(grid), m_model(grid), m_cell_painter(grid, m_model)
    {
        m_table.setModel(&m_model);
        m_table.setItemDelegate(&m_cell_painter);
        m_table.setFrameShape(QFrame::NoFrame);
        m_table.setFocusPolicy(Qt::NoFocus);
        m_table.setSelectionMode(QTableView::NoSelection);
        m_table.setAlternatingRowColors(true);
        m_table.setHorizontalScrollMode(QTableView::ScrollPerPixel);
        m_table.verticalHeader()->hide();
        // Without the minimum of 1 the style's own minimum could make sections larger than the
        // design asks. Fixed sections leave all sizes to look_changed() and fit_columns(). The
        // vertical header counts although it is hidden, since it holds the row height.
        for (QHeaderView* header : {m_table.verticalHeader(), m_table.horizontalHeader()}) {
            header->setMinimumSectionSize(1);
            header->setSectionResizeMode(QHeaderView::Fixed);
        }
        m_table.viewport()->installEventFilter(this);
        m_strip.installEventFilter(this);
        m_strip.setAutoFillBackground(true);
        m_strip.setBackgroundRole(QPalette::AlternateBase);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins({});
        layout->setSpacing(0);
        layout->addWidget(&m_table, 1);
        layout->addWidget(&m_strip);
        // The strip is no part of the table's scroll area, so it has to be repainted when the
        // table scrolls across.
        for (const QScrollBar* bar : {m_table.verticalScrollBar(), m_table.horizontalScrollBar()}) {
            connect(bar, &QScrollBar::valueChanged, this, [this] {
                m_strip.update();
                moved();
            });
        }
    }

    ~TableView() override
    {
        // The members are destroyed after this body, the strip before the table. An event or a
        // scroll signal sent meanwhile would otherwise reach the filter or the lambda, which use
        // members that are already gone.
        m_table.viewport()->removeEventFilter(this);
        m_strip.removeEventFilter(this);
        m_table.verticalScrollBar()->disconnect(this);
        m_table.horizontalScrollBar()->disconnect(this);
    }

    Kind kind() const override { return Kind::table; }
    QWidget& widget() override { return *this; }
    QWidget& row_surface() override { return *m_table.viewport(); }
    std::vector<QWidget*> surfaces() override
    {
        return {&row_surface(), m_table.horizontalHeader()->viewport(), &m_strip};
    }

    void look_changed() override
    {
        m_table.horizontalHeader()->setHidden(design().height(Band::header) == 0);
        // At least 1 pixel, also because turn_pages() divides by this size.
        m_table.verticalHeader()->setDefaultSectionSize(std::max(1, zoomed(design().height(Band::detail))));
        // The bands are rounded down one by one, as strip_primitives() does when it steps from one
        // to the next: two bands of 25 at 150 percent take 37 + 37 = 74 pixels, not 75.
        m_strip.setFixedHeight(zoomed(design().height(Band::summary)) + zoomed(design().height(Band::footer)));
        rows_changed();
    }

    void rows_changed() override
    {
        // The columns must be known before they can be fitted, so the model comes first.
        m_model.reload();
        fit_columns();
        repaint_all();
    }

    void repaint_all() override
    {
        m_table.viewport()->update();
        m_strip.update();
    }

    // Takes a point in this widget's coordinates and asks the strip first, then the header, then
    // the rows. Beneath the last row rowAt() gives -1, so the hit has row 0 and no field.
    Hit hit_at(QPoint point) const override
    {
        if (m_strip.geometry().contains(point))
            return hit_among(strip_primitives(), point - m_strip.pos());
        const QPoint inside = m_table.viewport()->mapFrom(this, point);
        const int column = m_table.columnAt(inside.x());
        // The viewport begins beneath the header, so a negative y means the header.
        if (inside.y() < 0)
            return {.element = m_model.heading_of(column)};
        const int row = m_table.rowAt(inside.y()) + 1;
        const Element* field = row > 0 ? m_model.field_in(column) : nullptr;
        return {row, field, field ? point - area_of(row, *field).topLeft() : QPoint()};
    }

    QRect area_of(int row, const Element& element) const override
    {
        const int column = m_model.column_of(&element);
        // What is neither a field nor a heading is looked up in the strip, whose primitives all
        // carry row 0.
        if (column < 0)
            return area_among(strip_primitives(), 0, element).translated(m_strip.pos());
        const QHeaderView& header = *m_table.horizontalHeader();
        // The heading's area is built in viewport coordinates, hence the negative top; the
        // translation below turns both cases into this widget's coordinates.
        const QRect area = element.band == Band::header
                               ? QRect(header.sectionViewportPosition(column), -header.height(),
                                       header.sectionSize(column), header.height())
                               : m_table.visualRect(m_model.index(row - 1, column));
        return area.translated(m_table.viewport()->mapTo(this, QPoint()));
    }

    void bring_into_view(int row, const Element* element) override
    {
        const int column = m_model.column_of(element);
        const int scrolled_to = m_table.horizontalScrollBar()->value();
        // Rows that were just added may still wait for a delayed layout; scrollTo() needs their
        // final places.
        m_table.doItemsLayout();
        m_table.scrollTo(m_model.index(row - 1, std::max(column, 0)));
        // Without a column, scrollTo() was given column 0 and may have moved the table to the
        // left. Putting the bar back leaves only the vertical movement.
        if (column < 0)
            m_table.horizontalScrollBar()->setValue(scrolled_to);
    }

    QColor background_of(int row) const override
    {
        // Rows count from 1 here, so the even ones are the odd model rows, which the table paints
        // in the alternate colour.
        return m_table.palette().color(row % 2 == 0 ? QPalette::AlternateBase : QPalette::Base);
    }

    // Scrolls by whole rows that fit the viewport, backwards for a negative count, and returns the
    // row as far from the current one. With a height of 205 and rows of 20, a page is 10 rows, so
    // count -1 leads from row 25 to 15. The result is not limited to existing rows.
    int turn_pages(int count) override
    {
        const int rows =
            count * std::max(1, m_table.viewport()->height() / m_table.verticalHeader()->defaultSectionSize());
        m_table.verticalScrollBar()->setValue(m_table.verticalScrollBar()->value() + rows);
        return m_grid.current_row() + rows;
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        // The strip is a plain widget without a paint handler of its own, so it is painted from
        // here, over the background that Qt has already filled in.
        if (receiver == &m_strip && event->type() == QEvent::Paint) {
            QPainter painter(&m_strip);
            painter.fillRect(0, 0, width(), 1, palette().mid());
            for (const Primitive& primitive : strip_primitives())
                paint(painter, primitive);
        } else if (receiver != &m_strip && event->type() == QEvent::Resize) {
            fit_columns();
            m_strip.update();
            moved();
        }
        // Nothing is swallowed: the table still has to handle its viewport's events itself.
        return false;
    }

private:
    const Layout& design() const { return m_grid.definition(); }
    int zoomed(int designed) const { return designed * design().zoom / 100; }

    /// The columns fill the control. Where they need more room, the yielding columns give up what they may first, so
    /// that the columns right of them stay in sight; then they give way by a twentieth at most, so that a few pixels
    /// too few bring no scroll bar; beyond that they keep their designed widths and the grid scrolls, so that what a
    /// column holds is never cut short.
    BandPlace place() const
    {
        constexpr double most_given_way = 0.95;
        const double zoom = design().zoom / 100.0;
        const QPoint origin(-m_table.horizontalScrollBar()->value(), 0);
        // In designed pixels, and negative if there is room to spare. A design of 1000 at 150
        // percent in a viewport of 1200 has 1200 / 1.5 = 800, so it lacks 200.
        const double lacking = design().width() - m_table.viewport()->width() / zoom;
        if (std::vector<BandPlace::Yield> yields = yields_where_lacking(design(), lacking); !yields.empty())
            return {origin, zoom, 1, yields};
        // For a zoomed width of 1000, a viewport of 1200 gives 1.2 and widens the columns, 970
        // gives 0.97 and narrows them, and 900 gives 0.9, which is below the limit, so 1 is used
        // and the table scrolls. The lower bound of 1 prevents a division by zero for an empty
        // design.
        const double fit = m_table.viewport()->width() / std::max(1.0, design().width() * zoom);
        return {origin, zoom, fit < most_given_way ? 1 : fit};
    }

    void fit_columns()
    {
        const BandPlace band = place();
        for (int column = 0; column < m_model.columnCount(); ++column) {
            if (const Element* field = m_model.field_in(column))
                m_table.setColumnWidth(column, band.map(field->area).width());
        }
    }

    /// What stands under a column moves and widens with it. The rest keeps its designed place and size, so that a
    /// caption stays beside its amount and a sentence in several texts stays in one piece however wide the grid and
    /// however far it is scrolled across; what would stand past the right edge moves in to stay in sight.
    Primitives strip_primitives() const
    {
        Primitives primitives;
        BandPlace band = place();
        for (const Band each : {Band::summary, Band::footer}) {
            // Both bands go into one list; `first` tells where the present one begins.
            const std::size_t first = primitives.size();
            compose_band(primitives, m_grid, each, m_grid.row_count(), band);
            keep_in_sight(primitives, first, design(), band, m_table.viewport()->width());
            // Moves the origin beneath the summary before the footer is composed.
            band.origin.ry() += zoomed(design().height(each));
        }
        return primitives;
    }

    Grid& m_grid;
    // The order of these members matters: the table uses the model and the painter without owning
    // them, so they are declared before it and destroyed after it.
    TableModel m_model;
    CellPainter m_cell_painter;
    QTableView m_table;
    QWidget m_strip;
};

} // namespace

// The view keeps a reference to the grid, which must outlive it.
std::unique_ptr<GridView> make_table_view(Grid& grid)
{
    return std::make_unique<TableView>(grid);
}
