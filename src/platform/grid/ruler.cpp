/*
 * Draws a centimetre ruler along the paper and lets the mouse drag its two margins. Places are
 * pixels from the paper's start along the ruler, whichever way it runs. A press near a margin
 * holds it, each move then hands its new size to dragged(), and a release lets go. Nothing of the
 * scale is kept here: painting and mouse handling ask scale() afresh.
 */
#include "platform/grid/ruler.h"

#include "platform/report/bands.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int grip = 5;                      ///< pixels on either side of a margin
constexpr double least_centimetres_left = 2; ///< between two margins

} // namespace

Ruler::Ruler(Qt::Orientation orientation, QWidget* parent) : QWidget(parent), m_orientation(orientation)
{
    setObjectName(orientation == Qt::Horizontal ? "top_ruler" : "left_ruler");
    // Without tracking, moves arrive only while a button is down, and the cursor would not change
    // over a margin.
    setMouseTracking(true);
}

void Ruler::paintEvent(QPaintEvent* /*event*/)
{
    const Scale page = scale();
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    // A quarter turn: the point (x, y) lands at (thickness - y, x), so the drawing below serves
    // both orientations.
    if (m_orientation == Qt::Vertical)
        painter.setTransform({0, 1, -1, 0, thickness, 0});
    painter.translate(page.paper_start, 0);
    painter.fillRect(QRectF(page.content_start, 2, page.content_end - page.content_start, thickness - 4), Qt::white);
    for (const double margin : {page.content_start, page.content_end})
        painter.fillRect(QRectF(margin - 2, thickness - 8, 4, 8), palette().highlight());

    painter.setPen(Qt::black);
    painter.setFont(font_of({.points = 7}, 1));
    for (int mark = 0; mark * page.centimetre <= page.paper_length; ++mark) {
        const int x = qRound(mark * page.centimetre);
        painter.drawLine(x, thickness - 6, x, thickness - 1);
        if (page.centimetre > 16 || mark % 5 == 0)
            painter.drawText(QRect(x - 10, 1, 20, 12), Qt::AlignCenter, QString::number(mark));
    }
}

void Ruler::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_held = margin_at(place_of(*event));
}

void Ruler::mouseMoveEvent(QMouseEvent* event)
{
    if (m_held)
        drag(*m_held, place_of(*event));
    else if (margin_at(place_of(*event)))
        setCursor(m_orientation == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
    else
        unsetCursor();
}

void Ruler::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    m_held.reset();
}

double Ruler::place_of(const QMouseEvent& event) const
{
    return (m_orientation == Qt::Horizontal ? event.position().x() : event.position().y()) - scale().paper_start;
}

std::optional<Ruler::Margin> Ruler::margin_at(double place) const
{
    const Scale page = scale();
    // Where both margins are within reach, the first one wins.
    if (std::abs(place - page.content_start) <= grip)
        return Margin::first;
    return std::abs(place - page.content_end) <= grip ? std::optional(Margin::second) : std::nullopt;
}

void Ruler::drag(Margin margin, double place)
{
    const Scale page = scale();
    const bool is_first = margin == Margin::first;
    // Each margin is measured from its own end of the paper.
    const double wanted = is_first ? place : page.paper_length - place;
    const double room = is_first ? page.content_end : page.paper_length - page.content_start;
    // With 20 pixels a centimetre and the content's end at 380, the first margin stops at 340.
    // Where less than the least distance is left, the outer maximum makes it 0 rather than
    // negative.
    const double pixels = std::max(0.0, std::min(wanted, room - least_centimetres_left * page.centimetre));
    // In thousandths of a centimetre, in steps of ten: 2.537 cm becomes 2540.
    dragged(margin, qRound(pixels / page.centimetre * 100) * 10); // a hand is not finer than a tenth of a millimetre
}
