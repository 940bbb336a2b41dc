/*
 * Splits a row set into pages and paints them. The Pages constructor fixes the scale, the rows per
 * page and the page count; span() and page_of() translate between rows and pages from these, and
 * compose() gathers a page's bands for paint_page(). A graph layout skips the bands and is one
 * page. Positions are in the layout's own pixels, and the painter's scale brings them to paper
 * size.
 */
#include "platform/report/pages.h"

#include "platform/report/graph.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr double pixels_per_millimetre = Pages::pixels_per_inch / 25.4;

// "3-5" is both ends, "4" is first and last at once, "7-" has no end, and "-3" starts at 0, so it
// covers pages 1 to 3.
bool is_in_range(const QStringList& ranges, int page)
{
    return std::ranges::any_of(ranges, [&](const QString& range) {
        const int first = range.section('-', 0, 0).toInt();
        const QString last = range.section('-', -1).trimmed();
        return page >= first && (last.isEmpty() || page <= last.toInt());
    });
}

/// In a ruled layout, a header text that starts where no column does is a title, which stands free above the table.
bool is_table_cell(const Layout& design, const Element& element)
{
    const auto starts_its_column = [&](const Element& other) {
        return other.band == Band::detail && other.area.x() == element.area.x();
    };
    return element.kind != Element::Kind::line && std::ranges::any_of(design.elements, starts_its_column);
}

} // namespace

QPageLayout page_layout_of(const PrintSettings& settings)
{
    // Falls back from the default printer to the PDF printer, then to a plain setup. The print's
    // own paper and orientation each override it separately.
    PrinterSetup setup = printer_setup(default_printer().value_or(pdf_printer)).value_or(PrinterSetup{});
    if (settings.paper.number != Paper::printer_default)
        setup.paper = settings.paper;
    if (settings.orientation != Orientation::printer_default)
        setup.orientation = settings.orientation;
    // Margins are kept in hundredths of a millimetre: 1000 becomes 10 mm.
    return {setup.paper.page_size(),
            setup.orientation == Orientation::landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
            QMarginsF(settings.margins) / 100, QPageLayout::Millimeter};
}

Pages::Pages(const RowSet& rows, const QPageLayout& layout)
    : m_rows(rows), m_paper(layout.fullRect(QPageLayout::Millimeter).size() * pixels_per_millimetre)
{
    const Layout& design = rows.definition();
    m_content = QRectF({}, m_paper).marginsRemoved(layout.margins(QPageLayout::Millimeter) * pixels_per_millimetre);
    // Margins may eat up the paper; half an inch each way keeps the scale above zero, by which the
    // height is divided.
    m_content.setSize(m_content.size().expandedTo({pixels_per_inch / 2.0, pixels_per_inch / 2.0}));
    // Shrinks to fit but never enlarges, then applies the print's percentage: 700 pixels for a
    // design 999 wide give 0.7, and 0.35 at 50 percent.
    m_scale = std::min(1.0, m_content.width() / (design.width() + 1)) * std::max(design.print.scale, 1) / 100;
    m_height = static_cast<int>(m_content.height() / m_scale);
    if (design.style == Layout::Style::graph)
        return;

    const int room = m_height - design.height(Band::header) - design.height(Band::footer);
    const int row_height = design.height(Band::detail);
    // Must be set before page_of() divides by it. A row taller than the room gets a page to
    // itself, and rows of no height all share one page.
    m_rows_per_page = std::max(1, row_height > 0 ? room / row_height : rows.row_count());
    m_count = page_of(rows.row_count());
    const int rows_on_last_page = rows.row_count() - (m_count - 1) * m_rows_per_page;
    const int summary = design.height(Band::summary);
    // The summary moves to a page of its own when the last rows leave no space: with a room of 400
    // and rows of 40, 20 rows fill two pages, so a summary of 30 makes a third.
    if (summary > 0 && rows_on_last_page > 0 && rows_on_last_page * row_height + summary > room)
        ++m_count;
}

PageSpan Pages::span(int page) const
{
    const int first = (page - 1) * m_rows_per_page + 1;
    return {page, m_count, first, std::min(first + m_rows_per_page - 1, m_rows.row_count()), false};
}

// With 10 rows to a page, row 10 gives 9 / 10 + 1 = 1 and row 11 gives 2. Row 0, from an empty
// set, is on page 1.
int Pages::page_of(int row) const
{
    return m_rows.definition().style == Layout::Style::graph ? 1 : std::max(row - 1, 0) / m_rows_per_page + 1;
}

Primitives Pages::compose(int page) const
{
    const Layout& design = m_rows.definition();
    const PageSpan rows = span(page);
    Primitives primitives;
    // On a page with only the summary the span is empty, its first row being one past its last, so
    // the header takes the last row.
    compose_band(primitives, m_rows, Band::header, std::min(rows.first_row, rows.last_row), {}, rows);
    int top = design.height(Band::header);
    for (int row = rows.first_row; row <= rows.last_row; ++row, top += design.height(Band::detail))
        compose_band(primitives, m_rows, Band::detail, row, {{0, top}}, rows);
    if (design.style == Layout::Style::ruled) {
        // Runs before the summary and footer are added, so that only header and detail elements
        // have their borders set here.
        for (Primitive& cell : primitives)
            cell.has_border = is_table_cell(design, *cell.element);
    }
    if (page == m_count)
        compose_band(primitives, m_rows, Band::summary, rows.last_row, {{0, top}}, rows);
    compose_band(primitives, m_rows, Band::footer, rows.last_row, {{0, m_height - design.height(Band::footer)}}, rows);
    std::erase_if(primitives, [](const Primitive& each) { return each.element->kind == Element::Kind::button; });
    return primitives;
}

void Pages::paint_page(QPainter& painter, int page) const
{
    painter.save();
    // Moves before scaling, since the content's corner is measured in pixels of the paper, not of
    // the layout.
    painter.translate(m_content.topLeft());
    painter.scale(m_scale, m_scale);
    if (m_rows.definition().style == Layout::Style::graph) {
        const int width = static_cast<int>(m_content.width() / m_scale);
        paint_graph(painter, {0, 0, width, std::min(m_height, width * 3 / 4)}, m_rows);
    } else {
        for (const Primitive& primitive : compose(page))
            paint(painter, primitive);
    }
    painter.restore();
}

std::vector<int> chosen_pages(const PrintSettings& settings, int count)
{
    const QStringList ranges = QString(settings.page_range).remove(' ').split(',', Qt::SkipEmptyParts);
    std::vector<int> pages;
    // Going by page rather than by range gives ascending pages without repeats: "5,1-2,2" yields
    // 1, 2, 5. An empty range admits all.
    for (int page = 1; page <= count; ++page) {
        const auto parity = page % 2 == 0 ? PrintSettings::Pages::even : PrintSettings::Pages::odd;
        if ((ranges.isEmpty() || is_in_range(ranges, page)) &&
            (settings.pages == PrintSettings::Pages::all || settings.pages == parity))
            pages.push_back(page);
    }
    return pages;
}
