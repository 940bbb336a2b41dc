// The print preview: the pages one below the other, as they will be on paper.
#include "platform/grid/scrolled_view.h"

#include "platform/report/pages.h"

#include <QPainter>

namespace {

constexpr int page_gap = 28;
constexpr int ruler_width = 20;

class Preview : public ScrolledView {
public:
    using ScrolledView::ScrolledView;

    Kind kind() const override { return Kind::preview; }

    void look_changed() override
    {
        const int page = m_page_layout.isValid() ? current_page() : 1;
        m_page_layout = page_layout_of(design().print);
        const int step_before = std::exchange(m_page_step, paper_size().height() + page_gap);
        rows_changed();
        if (m_page_step != step_before)
            show_page(page);
    }

    Hit hit_at(QPoint /*point*/) const override { return {}; }
    QRect area_of(int /*row*/, const Element& /*element*/) const override { return {}; }
    void bring_into_view(int row, const Element* /*element*/) override { show_page(pages().page_of(row)); }

    int turn_pages(int count) override
    {
        show_page(current_page() + count);
        return pages().span(current_page()).first_row;
    }

    int current_page() const override
    {
        return std::min((scrolled_by().y() + page_gap) / m_page_step + 1, pages().count());
    }

protected:
    QSize content_size() const override
    {
        // The last page can come to the top like every other.
        const int last_page = std::max(m_page_step + page_gap, viewport()->height());
        return {paper_size().width() + 2 * page_gap, (pages().count() - 1) * m_page_step + last_page};
    }

    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), QColor(128, 132, 138));
        const Pages laid_out = pages();
        for (int page = std::max(current_page() - 1, 1); page <= laid_out.count(); ++page) {
            const QRect paper = paper_area(page);
            if (paper.top() > viewport()->height())
                break;
            painter.save();
            painter.fillRect(paper.translated(3, 3), QColor(70, 70, 70));
            painter.fillRect(paper, Qt::white);
            painter.setClipRect(paper);
            painter.translate(paper.topLeft());
            painter.scale(zoom(), zoom());
            laid_out.paint_page(painter, page);
            painter.restore();
        }
        if (design().print.rulers)
            paint_rulers(painter, laid_out.content_area());
    }

private:
    Pages pages() const { return {grid(), m_page_layout}; }
    double zoom() const { return std::clamp(design().print.preview_zoom, 10, 1000) / 100.0; }
    QSize paper_size() const { return (pages().paper_size() * zoom()).toSize(); }
    void show_page(int page)
    {
        verticalScrollBar()->setValue((std::clamp(page, 1, pages().count()) - 1) * m_page_step);
    }

    QRect paper_area(int page) const
    {
        const int left = std::max(page_gap, (viewport()->width() - paper_size().width()) / 2);
        return {QPoint(left, page_gap + (page - 1) * m_page_step) - scrolled_by(), paper_size()};
    }

    void paint_rulers(QPainter& painter, const QRectF& content) const
    {
        const QRect paper = paper_area(current_page());
        paint_ruler(painter, paper.left(), paper.width(), content.left(), content.right());
        painter.setTransform({0, 1, -1, 0, ruler_width, 0});
        paint_ruler(painter, paper.top(), paper.height(), content.top(), content.bottom());
    }

    /// A scale of centimetres along the top, white between the margins.
    void paint_ruler(QPainter& painter, int start, int length, double first_margin, double second_margin) const
    {
        painter.fillRect(0, 0, std::max(width(), height()), ruler_width, palette().window());
        painter.fillRect(
            QRectF(start + first_margin * zoom(), 2, (second_margin - first_margin) * zoom(), ruler_width - 4),
            Qt::white);
        painter.setPen(Qt::black);
        painter.setFont(font_of({.points = 7}, 1));
        const double centimetre = Pages::pixels_per_inch / 2.54 * zoom();
        for (int mark = 0; mark * centimetre <= length; ++mark) {
            const int x = start + qRound(mark * centimetre);
            painter.drawLine(x, ruler_width - 6, x, ruler_width - 1);
            if (centimetre > 16 || mark % 5 == 0)
                painter.drawText(QRect(x - 10, 1, 20, 12), Qt::AlignCenter, QString::number(mark));
        }
    }

    QPageLayout m_page_layout;
    int m_page_step = 2 * page_gap; ///< from one page's top to the next one's; never less than the gap
};

} // namespace

std::unique_ptr<GridView> make_preview(Grid& grid)
{
    return std::make_unique<Preview>(grid);
}
