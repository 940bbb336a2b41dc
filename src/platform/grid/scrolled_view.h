/*
 * Gives a grid view pixel scrolling in both directions: a subclass reports the size of its content
 * through content_size() and can shift its painting on the viewport by scrolled_by(). A change of
 * look, rows or size ends in rows_changed(), which compares the content with the viewport and sets
 * the ranges of both bars. Scrolling leaves the ranges alone; it repaints and then calls moved().
 */
#pragma once

#include "platform/grid/grid_view.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

/// A view that paints itself on a surface that scrolls by pixels.
class ScrolledView : public QAbstractScrollArea, public GridView {
public:
    explicit ScrolledView(Grid& grid) : m_grid(grid)
    {
        setFrameShape(NoFrame);
        setFocusPolicy(Qt::NoFocus);
    }

    QWidget& widget() override { return *this; }
    QWidget& row_surface() override { return *viewport(); }
    void look_changed() override { rows_changed(); }
    void repaint_all() override { viewport()->update(); }
    QColor background_of(int /*row*/) const override { return design().background; }

    void rows_changed() override
    {
        // Bars that an earlier, larger content brought up must not keep themselves up by the room that they take.
        const QSize content = content_size();
        const QSize whole = maximumViewportSize();
        const bool fits = content.width() <= whole.width() && content.height() <= whole.height();
        // If 500 by 300 pixels are there without bars, content of 495 by 290 gets zero ranges,
        // even while a bar still narrows the viewport to 485.
        const QSize beyond = fits ? QSize(0, 0) : content - viewport()->size();
        set_up(*horizontalScrollBar(), beyond.width(), viewport()->width());
        set_up(*verticalScrollBar(), beyond.height(), viewport()->height());
        repaint_all();
    }

protected:
    virtual QSize content_size() const = 0;

    Grid& grid() const { return m_grid; }
    const Layout& design() const { return m_grid.definition(); }
    QPoint scrolled_by() const { return {horizontalScrollBar()->value(), verticalScrollBar()->value()}; }

    void resizeEvent(QResizeEvent* /*event*/) override
    {
        rows_changed();
        moved();
    }

    void scrollContentsBy(int /*across*/, int /*down*/) override
    {
        repaint_all();
        moved();
    }

private:
    static void set_up(QScrollBar& bar, int beyond, int page)
    {
        bar.setRange(0, std::max(beyond, 0));
        bar.setPageStep(page);
        bar.setSingleStep(Element::line_height);
    }

    // Held by reference, so the grid must outlive the view.
    Grid& m_grid;
};
