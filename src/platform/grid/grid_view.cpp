#include "platform/grid/grid_view.h"

#include <QPainter>

namespace {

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
    mark_selection(grid, primitive);
    paint(painter, primitive);
    const bool is_current = primitive.row > 0 && primitive.row == grid.current_row() &&
                            element.kind == Element::Kind::field && element.name == grid.current_column();
    if (is_current && element.edit.focus_rectangle && grid.hasFocus()) {
        painter.setPen(QPen(grid.palette().color(QPalette::Highlight), 2));
        painter.drawRect(primitive.area.adjusted(1, 1, -1, -1));
    }
}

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

QRect area_among(const Primitives& primitives, int row, const Element& element)
{
    for (const Primitive& primitive : primitives) {
        if (primitive.element == &element && (primitive.row == row || element.band != Band::detail))
            return primitive.area;
    }
    return {};
}
