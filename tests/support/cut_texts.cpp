/*
 * Looks through a window and the widgets inside it for texts painted incomplete. Whether a widget
 * can be scrolled across is settled once, before its texts are judged, and excuses ink beyond the
 * room but not an ellipsis. Findings are labelled through nearest_name, so equal ones merge into
 * one at the end.
 */
#include "support/cut_texts.h"

#include "support/painted_texts.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>

namespace {

bool scrolls_across(const QWidget& area)
{
    const auto* scrolled = qobject_cast<const QAbstractScrollArea*>(&area);
    return scrolled && scrolled->horizontalScrollBar()->maximum() > 0;
}

/// Whether the widget lies in a view that scrolls across, or beside one and scrolled with it, as a grid's totals are
/// under its rows.
bool scrolls_across(const QWidget& widget, const QWidget& window)
{
    // Stops below the window, whose direct children still count as neighbours of the last part.
    for (const QWidget* part = &widget; part && part != &window; part = part->parentWidget()) {
        if (scrolls_across(*part))
            return true;
        const QWidget* holder = part->parentWidget();
        if (holder && std::ranges::any_of(holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly),
                                          [](const QWidget* beside) { return scrolls_across(*beside); }))
            return true;
    }
    return false;
}

} // namespace

QString nearest_name(const QWidget& widget)
{
    // Names starting with "qt_" are Qt's own, such as that of a scroll area's viewport, so the
    // climb goes on past them.
    for (const QWidget* named = &widget; named; named = named->parentWidget()) {
        if (!named->objectName().isEmpty() && !named->objectName().startsWith("qt_"))
            return named->objectName();
    }
    return widget.metaObject()->className();
}

QStringList cut_texts(QWidget& window)
{
    constexpr qreal rounding = 1; // pixels that a text may reach past its room by its font's rounding
    QStringList cut;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        // findChildren also descends into dialogs that have a parent here; they are windows of
        // their own and are left out.
        if (!widget->isVisible() || widget->size().isEmpty() || widget->window() != window.window())
            continue;
        const bool may_cut_across = scrolls_across(*widget, window);
        for (const PaintedText& drawn : painted_texts(*widget, true)) {
            const bool is_elided = drawn.text.contains(QChar(0x2026));
            // With a room ending at 100, ink up to 101 passes and 102 counts.
            const bool reaches_out = drawn.inked.left() < drawn.room.left() - rounding ||
                                     drawn.inked.right() > drawn.room.right() + rounding;
            if (is_elided || (reaches_out && !may_cut_across && drawn.room.intersects(drawn.inked)))
                cut << nearest_name(*widget) + ": " + drawn.text;
        }
    }
    cut.removeDuplicates();
    return cut;
}
