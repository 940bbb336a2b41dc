#include "support/cut_texts.h"

#include <QAbstractScrollArea>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>
#include <QWidget>

#include <vector>

namespace {

/// A text as it is drawn, and the room that it has there, both in the widget's pixels.
struct DrawnText {
    QString text;
    QRectF extent;
    QRectF room;
};

/// A paint engine that keeps the texts and throws away everything else.
class TextRecorder : public QPaintEngine {
public:
    TextRecorder(std::vector<DrawnText>& texts, QSize size) : QPaintEngine(AllFeatures), m_texts(texts), m_size(size) {}

    bool begin(QPaintDevice* /*device*/) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState& /*state*/) override {}

    void drawTextItem(const QPointF& position, const QTextItem& item) override
    {
        const QTransform& transform = painter()->transform();
        // What of the text is inked: blanks, and the blank half of a full-width colon, take no room that a reader
        // misses.
        const QRectF inked = QFontMetricsF(item.font()).tightBoundingRect(item.text());
        const QRectF extent =
            transform.mapRect(QRectF(position.x() + std::min(0.0, inked.left()), position.y() - item.ascent(),
                                     inked.right() - std::min(0.0, inked.left()), item.ascent() + item.descent()));
        QRectF room(QPointF(), m_size);
        if (painter()->hasClipping())
            room &= transform.mapRect(painter()->clipBoundingRect());
        m_texts.push_back({item.text(), extent, room});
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
    std::vector<DrawnText>& m_texts;
    QSize m_size;
};

/// A surface of the widget's size and resolution that draws through a TextRecorder.
class TextSurface : public QPaintDevice {
public:
    TextSurface(const QWidget& widget, std::vector<DrawnText>& texts) : m_widget(widget), m_engine(texts, widget.size())
    {
    }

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

bool scrolls_across(const QWidget& widget, const QWidget& window)
{
    for (const QWidget* part = &widget; part && part != &window; part = part->parentWidget()) {
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(part);
            area && area->horizontalScrollBar()->maximum() > 0)
            return true;
    }
    return false;
}

QString name_of(const QWidget& widget)
{
    for (const QWidget* named = &widget; named; named = named->parentWidget()) {
        if (!named->objectName().isEmpty() && !named->objectName().startsWith("qt_"))
            return named->objectName();
    }
    return widget.metaObject()->className();
}

} // namespace

QStringList cut_texts(QWidget& window)
{
    constexpr qreal rounding = 1; // pixels that a text may reach past its room by its font's rounding
    QStringList cut;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        if (!widget->isVisible() || widget->size().isEmpty() || widget->window() != window.window())
            continue;
        std::vector<DrawnText> texts;
        TextSurface surface(*widget, texts);
        widget->render(&surface, {}, {}, {});
        const bool may_cut_across = scrolls_across(*widget, window);
        for (const DrawnText& drawn : texts) {
            const bool is_elided = drawn.text.contains(QChar(0x2026));
            const bool reaches_out = drawn.extent.left() < drawn.room.left() - rounding ||
                                     drawn.extent.right() > drawn.room.right() + rounding;
            if (is_elided || (reaches_out && !may_cut_across && drawn.room.intersects(drawn.extent)))
                cut << name_of(*widget) + ": " + drawn.text;
        }
    }
    cut.removeDuplicates();
    return cut;
}
