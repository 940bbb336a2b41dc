/*
 * Paints a row set as a box of columns in three dimensions. paint_graph() makes a GraphPainter for
 * one call; its constructor sums the rows into GraphData, then measure() derives the lane shift,
 * slot width and wall height from the area and the text widths. The walls, axes and columns share
 * those measures and reach the screen through point(), so they may run only after measure() has
 * answered true. What is painted later covers what came before, which fixes the order: walls,
 * axes, then columns from back to front.
 */
#include "platform/report/graph.h"

#include "platform/grid/row_set.h"
#include "platform/report/graph_data.h"
#include "platform/values/format.h"

#include <QApplication>
#include <QPainter>

#include <cmath>

namespace {

constexpr int text_pixels = 12;
constexpr int amount_pixels = 11;
constexpr double line_height = 16;
constexpr double column_depth = 0.3; ///< as a part of its lane's

QFont font_of(int pixels, bool bold = false)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

double width_of(const QStringList& texts, int pixels = text_pixels)
{
    const QFontMetricsF metrics(font_of(pixels));
    double widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

/// Steps round the colour wheel by the golden angle, so that neighbours differ however many there are.
QColor series_color(int index)
{
    // The hues run 213, 350, then 487 - 360 = 127. As 137 and 360 share no factor, a hue comes
    // back only after 360 series.
    return QColor::fromHsv((213 + index * 137) % 360, 170, 220);
}

/// Of labels that stand `spacing` apart, every how many can be written.
int label_stride(double spacing, double needed)
{
    // Names that need 16 pixels in slots of 6 give 2.67, rounded up to 3, so every third is
    // written. Callers use the result as a loop step and a divisor, hence at least 1.
    return std::max(1, static_cast<int>(std::ceil(needed / spacing)));
}

/// Draws the graph as a box seen from the front right. Each category has a slot across the floor and each series
/// a lane in depth. The lanes run aside so far that, where the width allows it, no column hides another.
class GraphPainter {
public:
    // Both counts are at least 1, so a row set without rows still gets an empty box and no
    // division by zero. The graph's definition is held by reference, so `rows` must outlive the
    // painter.
    GraphPainter(QPainter& painter, const QRectF& area, const RowSet& rows)
        : m_painter(painter), m_area(area), m_graph(rows.definition().graph), m_data(rows),
          m_slots(std::max(1, static_cast<int>(m_data.categories.size()))),
          m_lanes(std::max(1, static_cast<int>(m_data.series.size())))
    {
    }

    void paint()
    {
        paint_title();
        if (!measure())
            return;
        paint_walls();
        paint_value_axis();
        paint_category_axis();
        paint_series_axis();
        // The rearmost lane comes first, so that nearer columns are painted over farther ones. A
        // place without a value stays empty.
        for (int lane = m_lanes - 1; lane >= 0; --lane) {
            for (int slot = 0; slot < m_slots; ++slot) {
                if (const auto found = m_data.values.find({lane, slot}); found != m_data.values.end())
                    paint_column(slot, lane, found->second);
            }
        }
    }

private:
    /// Fits the box into the area. False when there is no room for one.
    bool measure()
    {
        const double left = 24 + std::max(width_of({tick_text(m_data.ticks.front()), tick_text(m_data.ticks.back())}),
                                          width_of({m_graph.value_label}));
        const double right = 36 + std::max(width_of(m_data.series), width_of({m_graph.series_label}));
        const QRectF box = m_area.adjusted(left, 64, -right, -80);
        if (box.width() < 40 || box.height() < 40)
            return false;
        // With lanes + 1 shifts to a slot, a slot's lanes have all passed before the next slot
        // begins: 570 pixels, 4 slots and 3 lanes give a shift of 570 / (4 * 4 + 3) = 30 and slots
        // of (570 - 90) / 4 = 120. A single slot has no neighbour to clear, so 2 will do.
        const int lanes_per_slot = m_slots == 1 ? 2 : m_lanes + 1;
        const double unhidden = box.width() / (m_slots * lanes_per_slot + m_lanes);
        // The shift that names need to be legible, even if columns then hide one another. The 0.6
        // stops this wish from taking more than that part of the width from the slots.
        const double labelled = std::min(line_height, 0.6 * box.width() / m_lanes);
        m_lane.setX(std::min(std::max(unhidden, labelled), 80.0));
        // Negative, since y grows downward and the lanes recede upward. Together they rise by at
        // most 0.4 of the box, which leaves the walls at least 0.6 of its height.
        m_lane.setY(-std::min(0.55 * m_lane.x(), 0.4 * box.height() / m_lanes));
        m_slot_width = (box.width() - m_lanes * m_lane.x()) / m_slots;
        m_height = box.height() + m_lanes * m_lane.y();
        m_origin = box.bottomLeft();
        // Amounts are written on all columns or on none: a single one too wide for its room turns
        // them off.
        m_shows_amounts = std::ranges::all_of(m_data.values, [this](const auto& column) {
            return width_of({amount_text(column.second)}, amount_pixels) <= column_room();
        });
        return true;
    }

    // Slot and lane may be fractions: slot + 0.5 is a slot's middle. The value becomes a part of
    // the wall's height, so on ticks from -10 to 40 zero lies at 10 / 50 = 0.2. First and last
    // tick always differ, so the divisor is not zero.
    QPointF point(double slot, double lane, const Decimal& value) const
    {
        const double part = (value - bottom()).to_double() / (top() - bottom()).to_double();
        return m_origin + QPointF(slot * m_slot_width, -part * m_height) + lane * m_lane;
    }
    const Decimal& bottom() const { return m_data.ticks.front(); }
    const Decimal& top() const { return m_data.ticks.back(); }
    double column_room() const { return m_lanes == 1 ? m_slot_width : std::min(m_lane.x(), m_slot_width); }
    static QString amount_text(const Decimal& value) { return format_value(value, "#.00"); }
    static QString tick_text(const Decimal& tick) { return format_value(tick, "#,##0"); }

    void write(QPointF anchor, Qt::Alignment alignment, const QString& text, const QFont& font, double angle = 0)
    {
        m_painter.save();
        m_painter.translate(anchor);
        m_painter.rotate(angle);
        m_painter.setFont(font);
        m_painter.setPen(Qt::black);
        // The tiny rectangle is only a point to align to. Unclipped text runs out of it, so
        // AlignRight ends the text at the anchor and AlignLeft starts it there.
        m_painter.drawText(QRectF(-0.5, -0.5, 1, 1), (alignment | Qt::AlignVCenter).toInt() | Qt::TextDontClip, text);
        m_painter.restore();
    }

    void fill(const QList<QPointF>& corners, const QColor& color)
    {
        m_painter.setPen(QPen(color.darker(135), 0.6));
        m_painter.setBrush(color);
        m_painter.drawPolygon(QPolygonF(corners));
    }

    void paint_title()
    {
        QFont font = font_of(20, true);
        font.setFamilies({"Arial", font.family()});
        write({m_area.center().x(), m_area.top() + 26}, Qt::AlignHCenter, m_graph.title, font);
    }

    void paint_walls()
    {
        const QPointF up(0, -m_height);
        const QPointF back_left = point(0, m_lanes, bottom());
        const QPointF back_right = point(m_slots, m_lanes, bottom());
        fill({back_left, back_right, back_right + up, back_left + up}, QColor(246, 246, 246));
        fill({m_origin, back_left, back_left + up, m_origin + up}, QColor(234, 234, 234));
        fill({m_origin, point(m_slots, 0, bottom()), back_right, back_left}, QColor(218, 218, 218));
        m_painter.setPen(QPen(QColor(176, 176, 176), 0.6));
        for (int slot = 1; slot < m_slots; ++slot)
            m_painter.drawLine(point(slot, 0, bottom()), point(slot, m_lanes, bottom()));
        for (int lane = 1; lane < m_lanes; ++lane)
            m_painter.drawLine(point(0, lane, bottom()), point(m_slots, lane, bottom()));
    }

    void paint_value_axis()
    {
        for (const Decimal& tick : m_data.ticks) {
            m_painter.setPen(QPen(tick.is_zero() ? QColor(90, 90, 90) : QColor(190, 190, 190), 0.6));
            m_painter.drawPolyline(
                QPolygonF({point(0, 0, tick), point(0, m_lanes, tick), point(m_slots, m_lanes, tick)}));
            write(point(0, 0, tick) - QPointF(6, 0), Qt::AlignRight, tick_text(tick), font_of(text_pixels));
        }
        write(point(0, 0, top()) - QPointF(6, 22), Qt::AlignRight, m_graph.value_label, font_of(text_pixels, true));
    }

    void paint_category_axis()
    {
        // Unless the widest name fits its slot with 6 pixels to spare, all names climb at 50
        // degrees and end below the slot's middle, and the axis label moves down to clear them.
        const bool is_level = width_of(m_data.categories) + 6 <= m_slot_width;
        // Counts the names, not m_slots, which is 1 even when there are none.
        for (int slot = 0; slot < m_data.categories.size(); slot += label_stride(m_slot_width, line_height)) {
            write(point(slot + 0.5, 0, bottom()) + QPointF(0, is_level ? 13 : 7),
                  is_level ? Qt::AlignHCenter : Qt::AlignRight, m_data.categories[slot], font_of(text_pixels),
                  is_level ? 0 : -50);
        }
        write(point(m_slots / 2.0, 0, bottom()) + QPointF(0, is_level ? 36 : 64), Qt::AlignHCenter,
              m_graph.category_label, font_of(text_pixels, true));
    }

    /// Each name stands at the end of its lane, behind a patch of its colour.
    void paint_series_axis()
    {
        const bool is_level = m_lanes == 1 || -m_lane.y() >= line_height - 2;
        const double spacing = std::hypot(m_lane.x(), m_lane.y());
        // The text shrinks with the lanes down to 8 pixels; closer lanes skip names instead. At 5
        // pixels apart, 8 / 5 rounds up to 2 and every second lane is named, though each keeps its
        // patch.
        const int pixels = std::clamp(static_cast<int>(spacing) - 2, 8, text_pixels);
        const QPointF patch = is_level ? QPointF(14, 0) : QPointF(5, 6);
        for (int lane = 0; lane < m_data.series.size(); ++lane) {
            const QPointF front = point(m_slots, lane + 0.1, bottom());
            const QPointF back = point(m_slots, lane + 0.9, bottom());
            fill({front, front + patch, back + patch, back}, series_color(lane));
            if (lane % label_stride(spacing, pixels) == 0) {
                write((front + back) / 2 + patch + (is_level ? QPointF(8, 5) : QPointF(2, 3)), Qt::AlignLeft,
                      m_data.series[lane], font_of(pixels), is_level ? 0 : 55);
            }
        }
        write(point(m_slots, m_lanes, bottom()) + QPointF(8, -14), Qt::AlignLeft, m_graph.series_label,
              font_of(text_pixels, true));
    }

    void paint_column(int slot, int lane, const Decimal& value)
    {
        const QPointF wide(std::min({0.65 * column_room(), 0.5 * m_slot_width, 70.0}), 0);
        const QPointF deep = column_depth * m_lane;
        const double front = lane + (1 - column_depth) / 2;
        // One end of the column is always zero: 5 stands from 0 up to 5, while -5 hangs down from
        // 0, so its head, and the amount above it, are at the zero line.
        const QPointF foot = point(slot + 0.5, front, std::min(value, Decimal())) - wide / 2;
        const QPointF head = point(slot + 0.5, front, std::max(value, Decimal())) - wide / 2;
        const QColor color = series_color(lane);
        fill({foot + wide, foot + wide + deep, head + wide + deep, head + wide}, color.darker(130));
        fill({foot, foot + wide, head + wide, head}, color);
        fill({head, head + wide, head + wide + deep, head + deep}, color.lighter(125));

        if (m_shows_amounts)
            write(head + wide / 2 + QPointF(deep.x() / 2, deep.y() - 9), Qt::AlignHCenter, amount_text(value),
                  font_of(amount_pixels));
    }

    QPainter& m_painter;
    QRectF m_area;
    const Graph& m_graph;
    // Must stay declared before m_slots and m_lanes, which are initialised from it.
    GraphData m_data;
    int m_slots;
    int m_lanes;
    QPointF m_origin; ///< the floor's front left corner
    QPointF m_lane;   ///< from one lane to the next behind it
    double m_slot_width = 0;
    double m_height = 0; ///< of the walls
    bool m_shows_amounts = false;
};

} // namespace

void paint_graph(QPainter& painter, const QRect& area, const RowSet& rows)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, rows.definition().background);
    GraphPainter(painter, area, rows).paint();
    painter.restore();
}
