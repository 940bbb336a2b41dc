// The print preview: the pages one below the other, as they will be on paper.
#include "platform/grid/scrolled_view.h"

#include "platform/grid/ruler.h"
#include "platform/report/pages.h"

#include <QPainter>

namespace {

// In screen pixels, whatever the zoom.
constexpr int page_gap = 28;

// Page n has its top at page_gap + (n - 1) * m_page_step in the scrolled content, and scrolling to
// (n - 1) * m_page_step shows it one gap below the viewport's top. Painting, turning pages and the
// rulers all rely on this. Hits and cell areas are always empty here.
class Preview : public ScrolledView {
public:
    using ScrolledView::ScrolledView;

    Kind kind() const override { return Kind::preview; }

    void look_changed() override
    {
        // Read while the old step still matches the scroll position. Before the first page layout
        // there is no page to keep, so it starts at 1.
        const int page = m_page_layout.isValid() ? current_page() : 1;
        m_page_layout = page_layout_of(design().print);
        // Needs the new page layout from the line above, as the paper size depends on it.
        const int step_before = std::exchange(m_page_step, paper_size().height() + page_gap);
        for (Ruler* ruler : {m_left_ruler, m_top_ruler})
            ruler->setVisible(design().print.rulers);
        rows_changed();
        // The same scroll position means another page once the step differs: 2000 is page 3 at a
        // step of 1000, but page 5 at 500.
        if (m_page_step != step_before)
            show_page(page);
    }

    Hit hit_at(QPoint /*point*/) const override { return {}; }
    QRect area_of(int /*row*/, const Element& /*element*/) const override { return {}; }
    void bring_into_view(int row, const Element* /*element*/) override { show_page(pages().page_of(row)); }

    // Asks for the current page again after scrolling, because show_page() stops at the first and
    // last page; the row returned belongs to the page really reached.
    int turn_pages(int count) override
    {
        show_page(current_page() + count);
        return pages().span(current_page()).first_row;
    }

    int current_page() const override
    {
        // A page becomes current one gap before its own scroll position. With a step of 1000,
        // position 971 is still page 1 and 972 is page 2.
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
        // Starts one page early, since the page before the current one can still show. With a step
        // of 1000 the paper is 972 high, and at position 972 the last 28 pixels of page 1 are in
        // sight although page 2 is current.
        for (int page = std::max(current_page() - 1, 1); page <= laid_out.count(); ++page) {
            const QRect paper = paper_area(page);
            if (paper.top() > viewport()->height())
                break;
            // Each page sets its own clip, offset and scale; without save and restore they would
            // add up from page to page.
            painter.save();
            painter.fillRect(paper.translated(3, 3), QColor(70, 70, 70));
            painter.fillRect(paper, Qt::white);
            // Set after the shadow, which reaches 3 pixels beyond the paper, and before the
            // scaling, because the rectangle is in viewport pixels.
            painter.setClipRect(paper);
            painter.translate(paper.topLeft());
            painter.scale(zoom(), zoom());
            laid_out.paint_page(painter, page);
            painter.restore();
        }
    }

    void resizeEvent(QResizeEvent* event) override
    {
        ScrolledView::resizeEvent(event);
        // The rulers lie on the viewport without a Qt layout, so they have to be sized by hand.
        m_top_ruler->resize(viewport()->width(), Ruler::thickness);
        m_left_ruler->resize(Ruler::thickness, viewport()->height());
    }

private:
    Pages pages() const { return {grid(), m_page_layout}; }
    // Limited to between 0.01 and 10, so that a stored zoom of 0 or less cannot shrink the paper
    // to nothing.
    double zoom() const { return std::clamp(design().print.preview_zoom, 1, 1000) / 100.0; }
    QSize paper_size() const { return (pages().paper_size() * zoom()).toSize(); }
    void show_page(int page)
    {
        verticalScrollBar()->setValue((std::clamp(page, 1, pages().count()) - 1) * m_page_step);
    }

    QRect paper_area(int page) const
    {
        // Centred where there is room, otherwise one gap from the left: paper 600 wide starts at
        // 100 in a viewport of 800, but at 28 in one of 620.
        const int left = std::max(page_gap, (viewport()->width() - paper_size().width()) / 2);
        return {QPoint(left, page_gap + (page - 1) * m_page_step) - scrolled_by(), paper_size()};
    }

    Ruler* add_ruler(Qt::Orientation along)
    {
        auto* ruler = new Ruler(along, viewport());
        ruler->scale = [this, along] { return scale_along(along); };
        ruler->dragged = [this, along](Ruler::Margin margin, int size) { set_margin(along, margin, size); };
        return ruler;
    }

    // Measures the current page in viewport pixels. The paper's area is zoomed already, while the
    // content area is in page units and is multiplied here.
    Ruler::Scale scale_along(Qt::Orientation along) const
    {
        const QRect paper = paper_area(current_page());
        const QRectF content = pages().content_area();
        const double centimetre = Pages::pixels_per_inch / 2.54 * zoom();
        if (along == Qt::Horizontal)
            return {paper.left(), paper.width(), content.left() * zoom(), content.right() * zoom(), centimetre};
        return {paper.top(), paper.height(), content.top() * zoom(), content.bottom() * zoom(), centimetre};
    }

    // Writes into the grid's print settings and then tells the grid. The page layout in use stays
    // as it is until look_changed() makes a new one from the settings.
    void set_margin(Qt::Orientation along, Ruler::Margin margin, int size)
    {
        QMargins& margins = grid().print_settings().margins;
        if (along == Qt::Horizontal)
            margin == Ruler::Margin::first ? margins.setLeft(size) : margins.setRight(size);
        else
            margin == Ruler::Margin::first ? margins.setTop(size) : margins.setBottom(size);
        grid().margindragged();
    }

    // The rulers are initialised before m_page_layout and m_page_step, so add_ruler() may only
    // store callbacks that use those, not call them.
    Ruler* m_left_ruler = add_ruler(Qt::Vertical);
    Ruler* m_top_ruler = add_ruler(Qt::Horizontal);
    QPageLayout m_page_layout;
    // The starting value is not zero because current_page() divides by it, possibly before
    // look_changed() has set a real step.
    int m_page_step = 2 * page_gap; ///< from one page's top to the next one's; never less than the gap
};

} // namespace

std::unique_ptr<GridView> make_preview(Grid& grid)
{
    return std::make_unique<Preview>(grid);
}
