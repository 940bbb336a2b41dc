/*
 * Finds out which texts a widget paints, and where, by rendering it onto a surface that draws
 * nothing. QWidget::render() asks the TextSurface for its size, resolution and engine; the painter
 * then sends the drawing to the TextRecorder, which appends one entry per text item to the
 * caller's vector. That vector is held by reference all the way, so it has to outlive the surface.
 */
#include "support/painted_texts.h"

#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {

/// A paint engine that keeps the texts and throws away everything else.
class TextRecorder : public QPaintEngine {
public:
    // Claiming AllFeatures keeps QPainter from emulating what an engine says it lacks, which could
    // turn text into other shapes before it arrives here.
    TextRecorder(std::vector<PaintedText>& texts, QSize size) : QPaintEngine(AllFeatures), m_texts(texts), m_size(size)
    {
    }

    bool begin(QPaintDevice* /*device*/) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState& /*state*/) override {}

    void drawTextItem(const QPointF& position, const QTextItem& item) override
    {
        // The position comes in the painter's own coordinates, so the point and both rectangles
        // are mapped by its transformation before they are kept.
        const QTransform& transform = painter()->transform();
        const QRectF ink = QFontMetricsF(item.font()).tightBoundingRect(item.text());
        // Ink can begin left of the position. With ink from -2 to 30 the rectangle starts 2 to the
        // left and is 32 wide; with ink from 3 to 30 it starts at the position and is 30 wide.
        const qreal left = std::min(0.0, ink.left());
        const QRectF inked = transform.mapRect(QRectF(position.x() + left, position.y() - item.ascent(),
                                                      ink.right() - left, item.ascent() + item.descent()));
        // The room for a text is the whole surface, narrowed to the bounds of the clip where one
        // is set.
        QRectF room(QPointF(), m_size);
        if (painter()->hasClipping())
            room &= transform.mapRect(painter()->clipBoundingRect());
        m_texts.push_back({item.text(), transform.map(position), item.font(), inked, room});
    }

    void drawPixmap(const QRectF& /*area*/, const QPixmap& /*pixmap*/, const QRectF& /*part*/) override {}
    void drawImage(const QRectF& /*area*/, const QImage& /*image*/, const QRectF& /*part*/,
                   Qt::ImageConversionFlags /*flags*/) override
    {
    }
    void drawTiledPixmap(const QRectF& /*area*/, const QPixmap& /*pixmap*/, const QPointF& /*offset*/) override {}
    void drawPath(const QPainterPath& /*path*/) override {}
    void drawPolygon(const QPointF* /*points*/, int /*count*/, PolygonDrawMode /*mode*/) override {}
    void drawPolygon(const QPoint* /*points*/, int /*count*/, PolygonDrawMode /*mode*/) override {}
    void drawRects(const QRectF* /*rects*/, int /*count*/) override {}
    void drawRects(const QRect* /*rects*/, int /*count*/) override {}
    void drawLines(const QLineF* /*lines*/, int /*count*/) override {}
    void drawLines(const QLine* /*lines*/, int /*count*/) override {}
    void drawEllipse(const QRectF& /*area*/) override {}
    void drawEllipse(const QRect& /*area*/) override {}
    void drawPoints(const QPointF* /*points*/, int /*count*/) override {}
    void drawPoints(const QPoint* /*points*/, int /*count*/) override {}

private:
    std::vector<PaintedText>& m_texts;
    QSize m_size;
};

/// A surface of the widget's size and resolution that paints through a TextRecorder.
class TextSurface : public QPaintDevice {
public:
    TextSurface(const QWidget& widget, std::vector<PaintedText>& texts)
        : m_widget(widget), m_engine(texts, widget.size())
    {
    }

    // QPaintDevice declares this as const, yet the painter needs an engine that it can change;
    // hence the mutable member.
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_widget.width();
        case PdmHeight:
            return m_widget.height();
        case PdmWidthMM:
            return m_widget.widthMM();
        case PdmHeightMM:
            return m_widget.heightMM();
        case PdmDpiX:
            return m_widget.logicalDpiX();
        case PdmDpiY:
            return m_widget.logicalDpiY();
        case PdmPhysicalDpiX:
            return m_widget.physicalDpiX();
        case PdmPhysicalDpiY:
            return m_widget.physicalDpiY();
        case PdmDevicePixelRatio:
            return qRound(m_widget.devicePixelRatio());
        case PdmDevicePixelRatioScaled:
            // Qt passes a fractional ratio as an integer multiplied by 65536: 1.5 becomes 98304.
            return qRound(m_widget.devicePixelRatio() * devicePixelRatioFScale());
        case PdmNumColors:
            return m_widget.colorCount();
        default:
            return 32;
        }
    }

private:
    const QWidget& m_widget;
    mutable TextRecorder m_engine;
};

} // namespace

std::vector<PaintedText> painted_texts(QWidget& widget)
{
    std::vector<PaintedText> texts;
    TextSurface surface(widget, texts);
    // The empty region stands for the whole widget. Without DrawWindowBackground only the widget's
    // own painting and that of its children are recorded.
    widget.render(&surface, {}, {}, QWidget::DrawChildren);
    return texts;
}

std::vector<PaintedText> painted_texts(QWidget& widget, bool alone)
{
    std::vector<PaintedText> texts;
    TextSurface surface(widget, texts);
    // With no flags set, the children are left out as well.
    widget.render(&surface, {}, {}, alone ? QWidget::RenderFlags() : QWidget::DrawChildren);
    return texts;
}
