/*
 * Paints composed primitives with the grid's selection and focus, finds which primitive a point or
 * an element belongs to, and works out how columns and bands adapt to the width of a view. The
 * selection colours come from one helper, so what paint_on_screen() draws and what
 * colors_on_screen() reports agree. yields_where_lacking() works from the layout alone, in
 * designed pixels, while keep_in_sight() runs after composing and moves primitives that already
 * have their areas. The functions hold no state, and elements are told apart by address, so
 * primitives and elements must come from the same layout.
 */
#include "platform/grid/grid_view.h"

#include <QPainter>

#include <cmath>

namespace {

// Overwrites the colours that the primitive came with, so it has to run before they are painted or
// read. The active palette group is named outright, so a selected row keeps the same colours in an
// inactive window.
void mark_selection(const Grid& grid, Primitive& primitive)
{
    if (grid.is_selected(primitive.row)) {
        primitive.background = grid.palette().color(QPalette::Active, QPalette::Highlight);
        primitive.color = grid.palette().color(QPalette::Active, QPalette::HighlightedText);
    }
}

} // namespace

void paint_on_screen(QPainter& painter, const Grid& grid, Primitive primitive)
{
    const Element& element = *primitive.element;
    // The primitive is taken by value, so the selection colours stay in this copy and the caller's
    // primitives keep their own.
    mark_selection(grid, primitive);
    paint(painter, primitive);
    // Row 0 never counts as current, not even when the grid's current row is 0 as well.
    const bool is_current = primitive.row > 0 && primitive.row == grid.current_row() &&
                            element.kind == Element::Kind::field && element.name == grid.current_column();
    if (is_current && element.edit.focus_rectangle && grid.hasFocus()) {
        painter.setPen(QPen(grid.palette().color(QPalette::Highlight), 2));
        // Drawn after the cell, so that its background does not cover the frame. The pen is two
        // wide and centred on the outline: for a cell of 100 by 20 the outline runs from 1 to 99
        // and from 1 to 19, and the stroke just fills up to the cell's edges.
        painter.drawRect(primitive.area.adjusted(1, 1, -1, -1));
    }
}

// Gives two invalid colours when the field has no primitive in that row. A background that is
// still unset after the selection was applied falls back to the view's own for the row.
std::pair<QColor, QColor> colors_on_screen(const Grid& grid, const GridView& view, int row, const Element& field)
{
    std::optional<Primitive> primitive = primitive_of(grid, field, row);
    if (!primitive)
        return {};
    mark_selection(grid, *primitive);
    return {primitive->color, primitive->background.isValid() ? primitive->background : view.background_of(row)};
}

Hit hit_among(const Primitives& primitives, QPoint point)
{
    const Primitive* found = primitive_at(primitives, point);
    return found ? Hit{found->row, found->element, point - found->area.topLeft()} : Hit{};
}

// The row counts only in the detail band; an element of another band is found whatever row is
// asked for. The first match wins, and an empty rectangle means that there is none.
QRect area_among(const Primitives& primitives, int row, const Element& element)
{
    for (const Primitive& primitive : primitives) {
        if (primitive.element == &element && (primitive.row == row || element.band != Band::detail))
            return primitive.area;
    }
    return {};
}

std::vector<BandPlace::Yield> yields_where_lacking(const Layout& design, double lacking)
{
    std::vector<BandPlace::Yield> yields;
    // Rounded up, so that a fraction of a pixel is covered too. Lacking 30.2 gives 31: a yielding
    // column that can spare 20 gives 20, and a fitting column widened by 40 gives the other 11.
    int left = lacking > 0 ? int(std::ceil(lacking)) : 0;
    const auto give = [&](const QString& name, int most) {
        const Element* column = design.find(name);
        const int given = column ? std::min(most, left) : 0;
        if (given > 0) {
            yields.push_back({column->area.x(), column->area.right() + 1, given});
            left -= given;
        }
    };
    give(design.yielding.column, design.yield());
    for (const Layout::Fitting& fitting : design.fitting) {
        // A fitting column offers only what it was widened by, so it never falls below its
        // designed width here.
        if (fitting.yields)
            give(fitting.column, fitting.added);
    }
    return yields;
}

// Only an exactly equal left edge counts: an element at 101 does not stand under a column at 100.
// Hidden fields and lines are no columns.
bool stands_under_a_column(const Layout& design, const Element& element)
{
    return std::ranges::any_of(design.elements, [&](const Element& field) {
        return field.band == Band::detail && field.visible && field.kind != Element::Kind::line &&
               field.area.x() == element.area.x();
    });
}

bool stays_in_sight(const Layout& design, const Element& element)
{
    return (element.band == Band::summary || element.band == Band::footer) && !stands_under_a_column(design, element);
}

void keep_in_sight(Primitives& primitives, std::size_t first, const Layout& design, const BandPlace& band,
                   int view_width)
{
    const BandPlace unscrolled{{0, band.origin.y()}, band.zoom};
    const auto is_own = [&](const Primitive& primitive) {
        // A nested report's primitives belong to its own layout, and stay where it put them.
        const Element* element = primitive.element;
        // The elements lie in one contiguous vector, so an address between its start and its end
        // marks one of this layout's own.
        return element >= design.elements.data() && element < design.elements.data() + design.elements.size();
    };
    // These point into `primitives`, which must not grow or shrink while they are in use.
    std::vector<Primitive*> kept;
    for (std::size_t index = first; index < primitives.size(); ++index) {
        Primitive& primitive = primitives[index];
        if (is_own(primitive) && stays_in_sight(design, *primitive.element)) {
            primitive.area = unscrolled.map(primitive.element->area);
            kept.push_back(&primitive);
        }
    }
    // From the right: what passes the edge moves in, and what it would cover on its left moves by as much.
    std::ranges::sort(kept, std::greater{}, [](const Primitive* primitive) { return primitive->area.left(); });
    std::vector<std::pair<QRect, int>> moved; // each one's designed area in the view, and how far it moved
    for (Primitive* primitive : kept) {
        const QRect designed = primitive->area;
        // Never positive, so nothing moves to the right. In a view 800 wide, a button whose right
        // edge is at 849 gets 799 - 849 = -50. A line may run past the edge and starts no move of
        // its own.
        int shift =
            primitive->element->kind == Element::Kind::line ? 0 : std::min(0, view_width - 1 - designed.right());
        // The sort has put every neighbour on the right first, so its shift is final. Designed
        // areas are compared, so elements that overlap by design do not push each other.
        for (const auto& [neighbour, its_shift] : moved) {
            const bool side_by_side = designed.top() <= neighbour.bottom() && designed.bottom() >= neighbour.top();
            const bool would_cover = side_by_side && designed.right() < neighbour.left() &&
                                     designed.right() + shift >= neighbour.left() + its_shift;
            // Takes over the neighbour's whole shift, which keeps the designed gap. With a button
            // at 720 moved by -50 to 670, a caption ending at 700 would be covered, so it moves by
            // -50 too and ends at 650.
            if (its_shift < shift && would_cover)
                shift = its_shift;
        }
        primitive->area.translate(shift, 0);
        moved.emplace_back(designed, shift);
    }
}
