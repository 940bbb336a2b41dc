#pragma once

#include <QLayout>
#include <QWidget>

#include <vector>

// A window's arrangement, written the way it looks:
//     setLayout(down({across({st_1, sle_1, gap()}), grow(dw_1), across({gap(), cb_1, cb_2})}));

/// A control, a nested arrangement or a gap.
struct Place {
    // NOLINTBEGIN(google-explicit-constructor)
    Place() = default;
    Place(QWidget* widget) : widget(widget) {}
    Place(QLayout* layout) : layout(layout) {}
    // NOLINTEND(google-explicit-constructor)

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int share = 0; ///< its part of the spare room
};

/// Empty room that grows.
Place gap(int share = 1);
/// Lets `place` take `share` parts of the spare room.
Place grow(Place place, int share = 1);

QLayout* across(const std::vector<Place>& places);
QLayout* down(const std::vector<Place>& places);
/// Rows of aligned cells, such as labels with their fields.
QLayout* in_rows(const std::vector<std::vector<Place>>& rows);
/// Controls that lie on top of one another, of which the window shows one at a time.
QLayout* stacked(const std::vector<QWidget*>& widgets);
/// The arrangement without a margin around it.
QLayout* flush(QLayout* layout);
/// Fills a group box or a tab page with `content`, and answers the container.
QWidget* holding(QWidget* container, Place content);
/// Keeps the widget's room in the arrangement while it is hidden, so that its neighbours stay where they are.
void keep_room_when_hidden(QWidget* widget);
