#pragma once

#include "platform/report/bands.h"

#include <QPageLayout>

/// The paper, orientation and margins of a print: its own where it has them, otherwise the default printer's.
QPageLayout page_layout_of(const PrintSettings& settings);

/// Rows laid out on pages, counted from 1. Preview and paper both paint these, in pixels at 96 to the inch.
/// A layout that is wider than the page is made smaller to fit.
class Pages {
public:
    static constexpr int pixels_per_inch = 96;

    Pages(const RowSet& rows, const QPageLayout& layout);

    int count() const { return m_count; }
    QSizeF paper_size() const { return m_paper; }
    /// The paper within the margins.
    QRectF content_area() const { return m_content; }
    PageSpan span(int page) const;
    int page_of(int row) const;

    /// Paints a page with the paper's corner at the painter's origin.
    void paint_page(QPainter& painter, int page) const;

private:
    Primitives compose(int page) const;

    const RowSet& m_rows;
    QSizeF m_paper;
    QRectF m_content;
    double m_scale = 1;
    int m_height = 0; ///< of the content area, before scaling
    int m_rows_per_page = 1;
    int m_count = 1;
};

/// The pages that a print's range and its choice of odd or even pages leave of `count`, in order.
std::vector<int> chosen_pages(const PrintSettings& settings, int count);
