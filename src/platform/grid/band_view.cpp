// Forms, reports and graphs on the screen: the header stays at the top, the footer at the bottom, and the detail
// rows and the summary scroll between them.
#include "platform/grid/scrolled_view.h"

#include "platform/report/graph.h"

#include <QPainter>

namespace {

// The primitives are composed anew for painting, hit testing and finding an area, so that these
// agree on where an element stands. The fixed bands ignore the vertical scroll position, while the
// body is shifted by it.
class BandView : public ScrolledView {
public:
    using ScrolledView::ScrolledView;

    Kind kind() const override { return Kind::bands; }

    Hit hit_at(QPoint point) const override
    {
        // Rows that are partly scrolled out reach under the header and footer, so only the fixed
        // bands count outside the body.
        if (!body_area().contains(point))
            return hit_among(fixed_bands(), point);
        Hit hit = hit_among(body(), point);
        // A point between the elements of a row still belongs to that row.
        if (const int row = row_at(point.y()); grid().has_row(row))
            hit.row = row;
        return hit;
    }

    QRect area_of(int row, const Element& element) const override
    {
        const bool scrolls = element.band == Band::detail || element.band == Band::summary;
        // Cut to the body, so that the area of a half-hidden cell does not reach over the header
        // or footer.
        return scrolls ? area_among(body(), row, element) & body_area() : area_among(fixed_bands(), row, element);
    }

    void bring_into_view(int row, const Element* element) override
    {
        // Scrolls no further than needed. With rows of 20 in a body of 100, row 10 has its top at
        // 180 and shows whole from 100 to 180, so a view at 0 moves to 100. A row taller than the
        // body is shown from its top.
        const int top = (row - 1) * height_of(Band::detail);
        const int lowest = top + height_of(Band::detail) - body_area().height();
        verticalScrollBar()->setValue(std::clamp(scrolled_by().y(), std::min(lowest, top), top));
        if (element && !stays_in_sight(design(), *element)) {
            // place() has taken the scroll position off; adding it back gives a position that can
            // be compared with the scroll bar's.
            const QRect area = place(0).map(element->area).translated(scrolled_by().x(), 0);
            const int leftmost = std::min(area.right() - viewport()->width(), area.left());
            horizontalScrollBar()->setValue(std::clamp(scrolled_by().x(), leftmost, area.left()));
        }
    }

    int turn_pages(int count) override
    {
        // Pages by the whole rows that fit, and by at least one. The inner bound avoids a division
        // by zero when the detail band has no height.
        const int rows = count * std::max(1, body_area().height() / std::max(1, height_of(Band::detail)));
        verticalScrollBar()->setValue(scrolled_by().y() + rows * height_of(Band::detail));
        return grid().current_row() + rows;
    }

protected:
    QSize content_size() const override
    {
        const int rows = grid().row_count() * height_of(Band::detail);
        // Mapped by place(), so that the width takes in the zoom and what the yielding columns
        // give up.
        return {place(0).map({0, 0, design().width(), 1}).width(),
                height_of(Band::header) + rows + height_of(Band::summary) + height_of(Band::footer)};
    }

    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), design().background);
        if (design().style == Layout::Style::graph)
            return paint_graph(painter, viewport()->rect(), grid());
        for (const Primitive& primitive : fixed_bands())
            paint(painter, primitive);
        // Set after the fixed bands are painted, and keeps partly scrolled rows from painting over
        // them.
        painter.setClipRect(body_area());
        for (const Primitive& primitive : body())
            paint_on_screen(painter, grid(), primitive);
    }

private:
    int height_of(Band band) const { return design().height(band) * design().zoom / 100; }
    int row_at(int y) const
    {
        // With the body at 30, rows of 20 and 50 scrolled, y = 40 is in row 60 / 20 + 1 = 4. Below
        // the last row the number goes on counting, so callers check it.
        return (y - body_area().top() + scrolled_by().y()) / std::max(1, height_of(Band::detail)) + 1;
    }

    QRect body_area() const
    {
        return viewport()->rect().adjusted(0, height_of(Band::header), 0, -height_of(Band::footer));
    }

    /// A layout wider than the view scrolls across: its texts keep their font, and narrowing it would cut them short.
    /// Where the view lacks the width for the bands, the yielding columns give up what they may before it scrolls.
    BandPlace place(int top) const
    {
        // The lack is measured in units of the layout: at a zoom of 0.5, 600 pixels hold 1200
        // units, so a width of 900 lacks nothing.
        const double zoom = design().zoom / 100.0;
        return {{-scrolled_by().x(), top},
                zoom,
                1,
                yields_where_lacking(design(), design().width() - viewport()->width() / zoom)};
    }

    PageSpan rows_in_view() const
    {
        // An unscrolled grid without rows gives 1 to 0, an empty span that body() does not loop
        // over.
        return {.first_row = row_at(body_area().top()),
                .last_row = std::min(row_at(body_area().bottom()), grid().row_count())};
    }

    Primitives fixed_bands() const
    {
        const PageSpan rows = rows_in_view();
        Primitives primitives;
        compose_band(primitives, grid(), Band::header, std::min(rows.first_row, rows.last_row), place(0), rows);
        const std::size_t footer = primitives.size();
        const BandPlace footer_place = place(body_area().bottom() + 1);
        compose_band(primitives, grid(), Band::footer, rows.last_row, footer_place, rows);
        keep_in_sight(primitives, footer, design(), footer_place, viewport()->width());
        return primitives;
    }

    Primitives body() const
    {
        const PageSpan rows = rows_in_view();
        const auto place_of = [&](int row) {
            return place(body_area().top() + (row - 1) * height_of(Band::detail) - scrolled_by().y());
        };
        Primitives primitives;
        for (int row = rows.first_row; row <= rows.last_row; ++row)
            compose_band(primitives, grid(), Band::detail, row, place_of(row), rows);
        const std::size_t summary = primitives.size();
        // The summary stands where the row after the last would.
        const BandPlace summary_place = place_of(grid().row_count() + 1);
        compose_band(primitives, grid(), Band::summary, grid().row_count(), summary_place, rows);
        keep_in_sight(primitives, summary, design(), summary_place, viewport()->width());
        return primitives;
    }
};

} // namespace

std::unique_ptr<GridView> make_band_view(Grid& grid)
{
    return std::make_unique<BandView>(grid);
}
