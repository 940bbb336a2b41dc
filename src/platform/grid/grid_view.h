#pragma once

#include "platform/grid/grid.h"
#include "platform/report/bands.h"

/// One way of showing a grid's rows. A view only shows: keys, the mouse and editing are the grid's.
/// All positions are in the coordinates of widget().
class GridView {
public:
    enum class Kind { table, bands, preview };

    virtual ~GridView() = default;

    virtual Kind kind() const = 0;
    virtual QWidget& widget() = 0;
    /// Where the detail rows are painted, and so where the editor belongs.
    virtual QWidget& row_surface() = 0;
    /// Everything that the operator can click on.
    virtual std::vector<QWidget*> surfaces() { return {&row_surface()}; }

    virtual void look_changed() = 0;
    virtual void rows_changed() = 0;
    virtual void repaint_all() = 0;

    virtual Hit hit_at(QPoint point) const = 0;
    /// Empty when the element is not shown.
    virtual QRect area_of(int row, const Element& element) const = 0;
    virtual void bring_into_view(int row, const Element* element) = 0;
    /// Scrolls by pages, and answers the row that should then be current.
    virtual int turn_pages(int count) = 0;
    virtual int current_page() const { return 1; }
    /// What stands behind the cells of a row that have no background of their own.
    virtual QColor background_of(int row) const = 0;

    std::function<void()> moved = [] {}; ///< the cells are somewhere else now
};

std::unique_ptr<GridView> make_table_view(Grid& grid);
std::unique_ptr<GridView> make_band_view(Grid& grid);
std::unique_ptr<GridView> make_preview(Grid& grid);

/// Paints on the screen: also the selection, and the focus of a cell that has no editor.
void paint_on_screen(QPainter& painter, const Grid& grid, Primitive primitive);
/// The text and background colours of a cell as the screen shows it, which the editor over it takes.
std::pair<QColor, QColor> colors_on_screen(const Grid& grid, const GridView& view, int row, const Element& field);
/// What a point among these primitives hits.
Hit hit_among(const Primitives& primitives, QPoint point);
QRect area_among(const Primitives& primitives, int row, const Element& element);

/// What the yielding column, and then the fitting columns that yield, give up where a view lacks `lacking` designed
/// pixels for its columns: as much as it lacks, or as much as they have.
std::vector<BandPlace::Yield> yields_where_lacking(const Layout& design, double lacking);
/// Whether an element stands under a column of the detail band, at its left edge, and so moves with it.
bool stands_under_a_column(const Layout& design, const Element& element);
/// Whether an element of a summary or footer keeps its place in the view however far the rows are scrolled across:
/// one that stands under no column, such as a button or a sentence, has no column to follow out of sight.
bool stays_in_sight(const Layout& design, const Element& element);
/// Puts what `primitives` hold from `first` on, a summary or footer composed at `band`, where `stays_in_sight` wants
/// it: at its designed place in a view of `view_width`, as if not scrolled across and at the designed widths, and moved
/// in where it would stand past the right edge, together with what it would then cover on its left, so that a caption
/// stays beside its amount.
void keep_in_sight(Primitives& primitives, std::size_t first, const Layout& design, const BandPlace& band,
                   int view_width);
