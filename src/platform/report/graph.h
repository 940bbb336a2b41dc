#pragma once

class QPainter;
class QRect;
class RowSet;

/// Draws the graph of the rows' layout into `area`, which is measured in pixels at 96 to the inch.
void paint_graph(QPainter& painter, const QRect& area, const RowSet& rows);
