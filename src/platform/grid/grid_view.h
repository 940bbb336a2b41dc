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
