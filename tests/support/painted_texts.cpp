#include "support/painted_texts.h"

#include "platform/grid/grid.h"
#include "platform/report/bands.h"

#include <QAbstractScrollArea>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

namespace {

/// A paint engine that keeps the texts and throws away everything else.
class TextRecorder : public QPaintEngine {
public:
    explicit TextRecorder(std::vector<PaintedText>& texts) : QPaintEngine(AllFeatures), m_texts(texts) {}

    bool begin(QPaintDevice* /*device*/) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState& /*state*/) override {}

    void drawTextItem(const QPointF& position, const QTextItem& item) override
    {
        m_texts.push_back({item.text(), painter()->transform().map(position), item.font()});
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
};

/// A surface of the widget's size and resolution that paints through a TextRecorder.
class TextSurface : public QPaintDevice {
public:
    TextSurface(const QWidget& widget, std::vector<PaintedText>& texts) : m_widget(widget), m_engine(texts) {}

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

} // namespace

std::vector<PaintedText> painted_texts(QWidget& widget)
{
    std::vector<PaintedText> texts;
    TextSurface surface(widget, texts);
    widget.render(&surface, {}, {}, QWidget::DrawChildren);
    return texts;
}

QStringList cut_short_cells(Grid& grid)
{
    // What each element would show in each row, at the size that it is designed for.
    struct Designed {
        QString where;
        int pixels = 0;
    };
    std::multimap<QString, Designed> designed;
    const Layout& layout = grid.definition();
    for (const Element& element : layout.elements) {
        if (!element.visible || element.kind == Element::Kind::line || element.kind == Element::Kind::picture)
            continue;
        const int pixels = font_of(element, layout.zoom / 100.0).pixelSize();
        const int first = element.band == Band::detail ? 1 : std::min(1, grid.row_count());
        const int last = element.band == Band::detail ? grid.row_count() : first;
        for (int row = first; row <= last; ++row) {
            const QString text = element.kind == Element::Kind::button
                                     ? element.text
                                     : grid.display_text(element, grid.value_of(element, row), row);
            designed.emplace(text, Designed{QString("row %1 %2").arg(row).arg(element.name), pixels});
        }
    }
    QStringList cut;
    for (const PaintedText& painted : painted_texts(grid)) {
        const auto [first, last] = designed.equal_range(painted.text);
        const bool is_smaller =
            first != last && std::all_of(first, last, [&](const auto& entry) {
                return painted.font.pixelSize() > 0 && painted.font.pixelSize() < entry.second.pixels;
            });
        if (is_smaller)
            cut << first->second.where + ": " + painted.text;
        else if (painted.text.contains(QChar(0x2026)) && first == last)
            cut << "cut: " + painted.text;
    }
    cut.removeDuplicates();
    return cut;
}

QStringList texts_out_of_view(Grid& grid)
{
    // Its bands are painted on the scrolled area's viewport, at the viewport's own positions.
    const auto* area = grid.findChild<QAbstractScrollArea*>();
    const int width = area ? area->viewport()->width() : grid.width();
    QStringList outside;
    for (const PaintedText& painted : painted_texts(grid)) {
        const double right = painted.position.x() + QFontMetricsF(painted.font).horizontalAdvance(painted.text);
        if (painted.position.x() < 0 || right > width)
            outside << QString("%1 at %2 of %3").arg(painted.text).arg(painted.position.x()).arg(width);
    }
    outside.removeDuplicates();
    return outside;
}
