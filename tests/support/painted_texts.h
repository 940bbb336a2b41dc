#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

/// A text as a widget paints it: one that is cut short ends in "…".
struct PaintedText {
    QString text;
    QPointF position; ///< of the baseline's start, in the widget
    QFont font;
    QRectF inked; ///< what of it is inked, in the widget; blanks and the blank half of a full-width colon are not
    QRectF room;  ///< where the painter may paint it, in the widget
};

/// The texts that `widget`, and the widgets in it unless `alone`, paint now, in their order of painting. Nothing
/// reaches the screen.
std::vector<PaintedText> painted_texts(QWidget& widget, bool alone = false);

/// The texts that `widget` and the widgets in it paint, one after the other without blanks, so that a text that wraps
/// over lines reads as one.
QString painted_run(QWidget& widget);

class Grid;

/// The values and texts of a grid that it shows cut short, or set smaller than designed to make them fit, each as
/// "row N name: text".
QStringList cut_short_cells(Grid& grid);
/// The texts that a grid paints past the left or right edge of the room in which it shows its rows, as where it must
/// be scrolled across to show them whole, each as "text at X of WIDTH".
QStringList texts_out_of_view(Grid& grid);
/// The whole text that the tooltip of the grid's cell shows when the pointer rests on it, or none.
QString whole_text_under_the_pointer(Grid& grid, int row, const QString& column);
