/*
 * Turns the elements of a band into primitives and paints them. primitive_of() evaluates
 * visibility, value, text and colours for one row; compose_band() then places the result through
 * BandPlace::map() and adds it to a list in the order of the definition. paint() needs nothing but
 * such a primitive and picks the drawing by the kind of element and its edit style. The measuring
 * functions share the padding, fonts and wrapping rule with the painting, so a change to one side
 * has to be made to the other.
 */
#include "platform/report/bands.h"

#include "platform/report/nested_report.h"
#include "platform/ui/look.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionButton>

#include <cmath>

namespace {

// In device pixels at every zoom, whereas the arrow's width is multiplied by the zoom.
constexpr int padding = 4;
constexpr int arrow_width = 16;
const QColor border_color(110, 110, 110);

bool wraps(const QRect& area, const QString& text, const QFontMetricsF& metrics)
{
    // Needs room for two lines; in a lower area even a text with line breaks is set as a single
    // line.
    return area.height() >= 2 * metrics.height() &&
           (text.contains('\n') || metrics.horizontalAdvance(text) > area.width());
}

/// Text is always set in its element's own font, so that a column's values stay alike and a value that is too wide
/// shows as cut short ("…") instead of passing for a smaller one. A text that has room for lines wraps.
void paint_text(QPainter& painter, const QRect& area, const QString& text, const QFont& font, Qt::Alignment alignment)
{
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    if (wraps(area, text, metrics))
        return painter.drawText(area, static_cast<int>(alignment) | Qt::AlignVCenter | Qt::TextWordWrap, text);
    // The text may reach into the padding.
    painter.drawText(area, static_cast<int>(alignment) | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                     metrics.elidedText(text, Qt::ElideRight, area.width() + padding));
}

QRectF mark_in(const QRect& area, double zoom)
{
    QRectF mark(0, 0, 13 * zoom, 13 * zoom);
    mark.moveCenter(QRectF(area).center());
    return mark;
}

void paint_check_box(QPainter& painter, const Primitive& primitive)
{
    const QRectF mark = mark_in(primitive.area, primitive.zoom);
    painter.setPen(border_color);
    painter.setBrush(Qt::white);
    painter.drawRect(mark.toRect());
    // The first choice holds the value that stands for a tick, so a check box must have at least
    // one choice; at() throws otherwise.
    if (primitive.value != primitive.element->edit.choices.at(0).value)
        return;
    // Takes fractions of the mark's side, so that the tick grows with the zoom.
    const auto at = [&](double x, double y) { return mark.topLeft() + QPointF(x, y) * mark.width(); };
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(primitive.element->color, 2 * primitive.zoom));
    painter.drawPolyline(QPolygonF({at(0.22, 0.55), at(0.45, 0.8), at(0.88, 0.25)}));
}

void paint_radio_buttons(QPainter& painter, const Primitive& primitive)
{
    const std::vector<Choice>& choices = primitive.element->edit.choices;
    // Each choice gets an equal part, rounded down: three choices in 200 pixels get 66 each. The
    // lower bound prevents a division by zero when there are no choices.
    const int width = primitive.area.width() / std::max(1, static_cast<int>(choices.size()));
    QRect part(primitive.area.topLeft(), QSize(width, primitive.area.height()));
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Choice& choice : choices) {
        const int mark_width = qRound(22 * primitive.zoom);
        const QRectF mark = mark_in({part.topLeft(), QSize(mark_width, part.height())}, primitive.zoom);
        painter.setPen(border_color);
        painter.setBrush(Qt::white);
        painter.drawEllipse(mark);
        painter.setBrush(Qt::black);
        // The dot's radius is a quarter of the mark's width, so it is half as wide as the circle.
        if (choice.value == primitive.value)
            painter.drawEllipse(mark.center(), mark.width() / 4, mark.width() / 4);
        painter.setPen(primitive.color);
        paint_text(painter, part.adjusted(mark_width, 0, 0, 0), choice.text,
                   font_of(*primitive.element, primitive.zoom), Qt::AlignLeft);
        part.translate(width, 0);
    }
}

void paint_button(QPainter& painter, const Primitive& primitive)
{
    QStyleOptionButton button;
    button.rect = primitive.area;
    button.text = primitive.text;
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    painter.setFont(font_of(*primitive.element, primitive.zoom));
    QApplication::style()->drawControl(QStyle::CE_PushButton, &button, &painter);
}

bool shows_arrow(const Element& element)
{
    return element.edit.kind == EditStyle::Kind::drop_down && element.edit.shows_arrow;
}

/// Draws a drop-down's arrow at the right end, where its editor has its own.
void paint_arrow(QPainter& painter, const Primitive& primitive)
{
    const int width = qRound(arrow_width * primitive.zoom);
    QStyleOption arrow;
    // QRect::right() is the last pixel inside, hence the + 1: an area from 100 with a width of 80
    // ends at 179, and an arrow of 16 begins at 164.
    arrow.rect = QRect(primitive.area.right() - width + 1, primitive.area.top(), width, primitive.area.height());
    arrow.state = QStyle::State_Enabled;
    arrow.palette.setColor(QPalette::ButtonText, primitive.color);
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter);
}

/// Where a primitive's text goes: its area within the padding, left of a drop-down's arrow.
QRect text_room(const Primitive& primitive)
{
    const int arrow = shows_arrow(*primitive.element) ? qRound(arrow_width * primitive.zoom) : 0;
    return primitive.area.adjusted(padding, 0, -padding - arrow, 0);
}

void paint_content(QPainter& painter, const Primitive& primitive)
{
    const Element& element = *primitive.element;
    // The element's kind is decided before its edit style, so a line, picture or button is drawn
    // as such whatever its edit style says.
    if (element.kind == Element::Kind::line)
        return painter.fillRect(primitive.area, primitive.color);
    if (element.kind == Element::Kind::picture)
        return paint_picture(painter, primitive.area, element.text);
    if (element.kind == Element::Kind::button)
        return paint_button(painter, primitive);
    if (element.edit.kind == EditStyle::Kind::check_box)
        return paint_check_box(painter, primitive);
    if (element.edit.kind == EditStyle::Kind::radio_buttons)
        return paint_radio_buttons(painter, primitive);
    if (shows_arrow(element))
        paint_arrow(painter, primitive);
    painter.setPen(primitive.color);
    paint_text(painter, text_room(primitive), primitive.text, font_of(element, primitive.zoom),
               alignment_of(element, primitive.value.kind()));
}

} // namespace

// Maps the edges and takes the size from their distance instead of scaling the width. Neighbours
// with a common designed edge therefore meet without gap or overlap: at zoom 1.5 the spans [0, 1)
// and [1, 2) get the edges 0, 2 and 3.
QRect BandPlace::map(const QRect& designed) const
{
    const auto yielded = [&](int x) {
        double moved = x;
        for (const Yield& yield : yields) {
            // A yield from 100 to 200 that gives 40 leaves x = 100 in place, moves 150 to 130 and
            // 200 to 160. The designed x is compared each time, so the order of several yields
            // doesn't matter. The division is reached only for x between from and to, so it is
            // never by zero.
            if (yield.given > 0 && x > yield.from)
                moved -= x >= yield.to ? yield.given : double(x - yield.from) * yield.given / (yield.to - yield.from);
        }
        return moved;
    };
    const auto point = [&](int x, int y) {
        return origin + QPoint(qRound(yielded(x) * zoom * widening), qRound(y * zoom));
    };
    const QPoint top_left = point(designed.x(), designed.y());
    const QPoint extent = point(designed.right() + 1, designed.bottom() + 1) - top_left;
    // At least one pixel each way, so that a thin line doesn't vanish at a small zoom.
    return {top_left, QSize(extent.x(), extent.y()).expandedTo({1, 1})};
}

std::optional<Primitive> primitive_of(const RowSet& rows, const Element& element, int row, const PageSpan& page)
{
    // Only a row is current. A header, summary or footer reads the values of a row near it, but takes none of the
    // colours or marks that stand for the current row.
    PageSpan looks = page;
    looks.has_current_row = page.has_current_row && element.band == Band::detail;
    const auto color = [&](const QString& expression, const QColor& fixed) {
        // An empty expression, or one that gives null, leaves the element's fixed colour.
        const Value value = expression.isEmpty() ? Value() : rows.evaluate(expression, row, looks);
        return value.is_null() ? fixed : color_of(value.integer());
    };
    if (!element.visible)
        return std::nullopt;
    if (!element.visible_expression.isEmpty() && rows.evaluate(element.visible_expression, row, looks) == 0)
        return std::nullopt;
    // Uses the page as given, not `looks`: the value may depend on the current row even outside
    // the detail band.
    const Value value = rows.value_of(element, row, page);
    // The area is still the designed one and the zoom 1; the caller has to set both before
    // painting.
    return Primitive{.element = &element,
                     .row = element.band == Band::detail ? row : 0,
                     .area = element.area,
                     .value = value,
                     .text = rows.display_text(element, value, row),
                     .color = color(element.color_expression, element.color),
                     .background = color(element.background_expression, element.background),
                     .has_border = element.has_border};
}

void compose_band(Primitives& primitives, const RowSet& rows, Band band, int row, const BandPlace& place,
                  const PageSpan& page)
{
    for (const Element& element : rows.definition().elements) {
        if (auto primitive = element.band == band ? primitive_of(rows, element, row, page) : std::nullopt) {
            primitive->area = place.map(element.area);
            primitive->zoom = place.zoom;
            primitives.push_back(std::move(*primitive));
            // The nested content follows its element's primitive and so lies above it. A hidden
            // element brings none.
            if (is_nested_report(element))
                compose_nested_report(primitives, rows, element, place);
        }
    }
}

const Primitive* primitive_at(const Primitives& primitives, QPoint point)
{
    // Searches backwards because later primitives are painted over earlier ones. Lines are passed
    // over, so that one lying across a field doesn't hide it from the pointer. The result points
    // into the list and is valid only as long as that is unchanged.
    const auto found = std::find_if(primitives.rbegin(), primitives.rend(), [&](const Primitive& primitive) {
        return primitive.element->kind != Element::Kind::line && primitive.area.contains(point);
    });
    return found == primitives.rend() ? nullptr : &*found;
}

void paint(QPainter& painter, const Primitive& primitive)
{
    // The painting below changes pen, brush, font and render hints, which must not carry over to
    // the next primitive.
    painter.save();
    if (primitive.background.isValid())
        painter.fillRect(primitive.area, primitive.background);
    if (primitive.has_border) {
        painter.setPen(border_color);
        painter.drawRect(primitive.area); // a pixel beyond the area, so that neighbours share their line
    }
    paint_content(painter, primitive);
    painter.restore();
}

bool is_cut_short(const Primitive& primitive)
{
    const Element& element = *primitive.element;
    const bool shows_text = element.kind != Element::Kind::line && element.kind != Element::Kind::picture &&
                            element.kind != Element::Kind::button && element.edit.kind != EditStyle::Kind::check_box &&
                            element.edit.kind != EditStyle::Kind::radio_buttons;
    if (!shows_text || primitive.text.isEmpty())
        return false;
    const QRect room = text_room(primitive);
    const QFontMetricsF metrics(font_of(element, primitive.zoom));
    // Follows the two ways of paint_text(): a wrapped text is too high, a single line too wide.
    return wraps(room, primitive.text, metrics)
               ? metrics.boundingRect(room, Qt::TextWordWrap, primitive.text).height() > room.height()
               : metrics.horizontalAdvance(primitive.text) > room.width() + padding;
}

int width_to_hold(const Element& element, const QString& text)
{
    const QFontMetricsF metrics(font_of(element, 1));
    // Both paddings, so that a ruled grid's line takes nothing of the text.
    return int(std::ceil(metrics.horizontalAdvance(text))) + 2 * padding + (shows_arrow(element) ? arrow_width : 0);
}

QFont font_of(const Element& element, double zoom)
{
    QFont font = QApplication::font();
    // Converts points to pixels at 96 to the inch: 9 points give 12 pixels, and 18 at zoom 1.5. Qt
    // accepts only sizes above zero.
    font.setPixelSize(std::max(1, qRound(element.points * zoom * 96 / 72)));
    font.setBold(element.is_bold);
    return font;
}

Qt::Alignment alignment_of(const Element& element, Value::Kind kind)
{
    if (element.alignment)
        return element.alignment;
    // A number behind another edit style, such as a drop-down, stands left like text.
    const bool shows_number = kind == Value::Kind::number && element.edit.kind == EditStyle::Kind::text;
    return shows_number ? Qt::AlignRight : Qt::AlignLeft;
}
