/*
 * Turns nested lists of Place values into Qt box and grid layouts. Inner layouts are built first
 * and handed to outer ones, which adopt them. Widgets get their parent once the outermost layout
 * is set on a widget, as holding() does.
 */
#include "platform/ui/arrange.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace {

QLayout* in_line(QBoxLayout::Direction direction, const std::vector<Place>& places)
{
    auto* line = new QBoxLayout(direction);
    for (const Place& place : places) {
        // A place with neither widget nor layout, as gap() makes, becomes stretch.
        if (place.widget)
            line->addWidget(place.widget, place.share);
        else if (place.layout)
            line->addLayout(place.layout, place.share);
        else
            line->addStretch(place.share);
    }
    return line;
}

} // namespace

Place gap(int share)
{
    return grow({}, share);
}

Place grow(Place place, int share)
{
    place.share = share;
    return place;
}

QLayout* across(const std::vector<Place>& places)
{
    return in_line(QBoxLayout::LeftToRight, places);
}

QLayout* down(const std::vector<Place>& places)
{
    return in_line(QBoxLayout::TopToBottom, places);
}

QLayout* in_rows(const std::vector<std::vector<Place>>& rows)
{
    auto* grid = new QGridLayout;
    int row = 0;
    for (const std::vector<Place>& cells : rows) {
        int column = 0;
        for (const Place& cell : cells) {
            if (cell.widget)
                grid->addWidget(cell.widget, row, column);
            else if (cell.layout)
                grid->addLayout(cell.layout, row, column);
            // The share counts for the whole column: with 1 in one row and 3 in a later one, 3
            // stands, while 0 changes nothing.
            if (cell.share > 0)
                grid->setColumnStretch(column, cell.share);
            // An empty cell still uses up its column, so those after it stay aligned.
            ++column;
        }
        ++row;
    }
    return grid;
}

QLayout* stacked(const std::vector<QWidget*>& widgets)
{
    auto* grid = new QGridLayout;
    for (QWidget* widget : widgets)
        grid->addWidget(widget, 0, 0);
    return grid;
}

QLayout* flush(QLayout* layout)
{
    layout->setContentsMargins({});
    return layout;
}

QWidget* holding(QWidget* container, Place content)
{
    // A nested layout is used directly, so the margins set next replace those flush() cleared.
    QLayout* layout = content.layout ? content.layout : down({content});
    layout->setContentsMargins(6, 6, 6, 6);
    container->setLayout(layout);
    return container;
}

void keep_room_when_hidden(QWidget* widget)
{
    // This is a copy, which must be set back to take effect.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}
