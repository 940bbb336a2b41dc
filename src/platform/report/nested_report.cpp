/*
 * Marks a box element as a nested report by giving it a list layout, and composes such a frame
 * from its child rows: header, the details that fit, then summary, each band placed below the one
 * before.
 */
#include "platform/report/nested_report.h"

#include <algorithm>

Element nested_report(const QString& name, const QString& layout)
{
    Element frame = box_element(name);
    frame.edit.list_layout = layout;
    return frame;
}

bool is_nested_report(const Element& element)
{
    return element.kind == Element::Kind::box && !element.edit.list_layout.isEmpty();
}

bool is_composite(const Layout& layout)
{
    return std::ranges::any_of(layout.elements, is_nested_report);
}

void compose_nested_report(Primitives& primitives, const RowSet& outer, const Element& frame, BandPlace place)
{
    const RowSet* rows = const_cast<RowSet&>(outer).child(frame.name); // at most makes the empty set
    if (!rows)
        return;
    const Layout& design = rows->definition();
    // Has to be mapped through the outer place before `add` moves the origin down. `place` is a
    // copy, so the caller's stays put.
    place.origin = place.map(frame.area).topLeft();
    const auto add = [&](Band band, int row) {
        compose_band(primitives, *rows, band, row, place);
        place.origin.ry() += qRound(design.height(band) * place.zoom);
    };
    // Counted before zoom: a frame 200 high with a header of 30 and a summary of 20 leaves 150,
    // which holds 3 details of 40. A detail band of no height counts as 1, to avoid dividing by
    // zero.
    const int room = frame.area.height() - design.height(Band::header) - design.height(Band::summary);
    const int last_row = std::min(rows->row_count(), room / std::max(design.height(Band::detail), 1));
    add(Band::header, 1);
    for (int row = 1; row <= last_row; ++row)
        add(Band::detail, row);
    add(Band::summary, last_row);
}
