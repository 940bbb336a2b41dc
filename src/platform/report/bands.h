#pragma once

#include "platform/grid/row_set.h"

class QPainter;

/// An element as it stands for one row: everything is evaluated, and only painting is left.
struct Primitive {
    const Element* element = nullptr;
    int row = 0; ///< 0 outside the detail band
    QRect area;
    Value value;
    QString text;
    QColor color;
    QColor background;
    bool has_border = false;
    double zoom = 1;
};
using Primitives = std::vector<Primitive>;

/// Where a band goes, and how much larger than designed it is.
struct BandPlace {
    QPoint origin;
    double zoom = 1;
    double widening = 1; ///< across only, on top of the zoom
    /// Designed pixels that the designed span [from, to) gives up, so that it narrows and all right of it moves in.
    struct Yield {
        int from = 0;
        int to = 0;
        int given = 0;
    };
    std::vector<Yield> yields;

    QRect map(const QRect& designed) const;
};

/// Nothing when the element is not visible for that row.
std::optional<Primitive> primitive_of(const RowSet& rows, const Element& element, int row, const PageSpan& page = {});
/// Adds what a band shows with the values of `row`.
void compose_band(Primitives& primitives, const RowSet& rows, Band band, int row, const BandPlace& place,
                  const PageSpan& page = {});
/// The topmost primitive at a point.
const Primitive* primitive_at(const Primitives& primitives, QPoint point);

/// The one painter for the screen, the preview and paper.
void paint(QPainter& painter, const Primitive& primitive);
QFont font_of(const Element& element, double zoom);
/// Whether the primitive's text does not fit its area, so that it is drawn cut short.
bool is_cut_short(const Primitive& primitive);
/// The designed width in which the element shows `text` whole: the text, its padding, and a drop-down's arrow.
int width_to_hold(const Element& element, const QString& text);
/// Numbers stand right unless the element says otherwise.
Qt::Alignment alignment_of(const Element& element, Value::Kind kind);
