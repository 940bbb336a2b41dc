/*
 * Judges a grid by the texts that it really paints. painted_texts() supplies each text with its
 * font and position, and the checks compare these with the layout's design or with the width of
 * the viewport. The tooltip check works differently: it sends the event of a resting pointer and
 * reads what Qt then shows.
 */
#include "support/painted_texts.h"

#include "platform/grid/grid.h"
#include "platform/report/bands.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

QString painted_run(QWidget& widget)
{
    QString run;
    for (const PaintedText& painted : painted_texts(widget))
        run += painted.text;
    return run.remove(' ');
}

QStringList cut_short_cells(Grid& grid)
{
    // What each element would show in each row, at the size that it is designed for.
    struct Designed {
        QString where;
        int pixels = 0;
    };
    // Keyed by text, since a painted text doesn't tell which element it came from; several
    // elements or rows may share one.
    std::multimap<QString, Designed> designed;
    const Layout& layout = grid.definition();
    for (const Element& element : layout.elements) {
        if (!element.visible || element.kind == Element::Kind::line || element.kind == Element::Kind::picture)
            continue;
        const int pixels = font_of(element, layout.zoom / 100.0).pixelSize();
        // Elements outside the detail band are looked up for one row only: row 1, or row 0 when
        // the grid is empty. In an empty grid the detail range runs from 1 to 0, so it adds
        // nothing.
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
        // The text must be smaller than every design that could have produced it. With designs of
        // 12 and 16 pixels for "8", one painted at 12 passes and one at 11 is reported.
        // pixelSize() is -1 for a font set in points, which is left out.
        const bool is_smaller =
            first != last && std::all_of(first, last, [&](const auto& entry) {
                return painted.font.pixelSize() > 0 && painted.font.pixelSize() < entry.second.pixels;
            });
        // The report names the first element that matches. A shortened text equals no designed
        // one, so it is found by its "…"; a value that has this character itself does match and is
        // not reported as cut.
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
        // A text that starts at 290 and advances 20 ends at 310, past a width of 300.
        const double right = painted.position.x() + QFontMetricsF(painted.font).horizontalAdvance(painted.text);
        if (painted.position.x() < 0 || right > width)
            outside << QString("%1 at %2 of %3").arg(painted.text).arg(painted.position.x()).arg(width);
    }
    outside.removeDuplicates();
    return outside;
}

QString whole_text_under_the_pointer(Grid& grid, int row, const QString& column)
{
    const QPoint center = grid.reveal(row, column).center();
    QWidget* surface = grid.childAt(center);
    if (!surface)
        return {};
    // An earlier tooltip may take a moment to go. If it were still visible, its text would pass
    // for this cell's.
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    const QPoint at = surface->mapFrom(&grid, center);
    QHelpEvent rest(QEvent::ToolTip, at, surface->mapToGlobal(at));
    QCoreApplication::sendEvent(surface, &rest);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}
