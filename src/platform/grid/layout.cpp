/*
 * Builds and alters the element geometry of a layout, looks up its parts by name, and keeps a
 * registry of functions that make layouts. Elements go in through add(), which also grows the band
 * heights; add_columns() uses it for list columns and their headings, and notes which columns fit
 * their values. widen() later shifts the finished geometry. Lookups hand out pointers into the
 * layout's vectors, so these hold only until the vector in question grows.
 */
#include "platform/grid/layout.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

// Created on first use, so that register_layout() can be called from static initialisers in other
// source files, whatever order they run in.
std::map<QString, std::function<Layout()>>& registry()
{
    static std::map<QString, std::function<Layout()>> layouts;
    return layouts;
}

// The first match wins where names differ only in case or occur twice.
template<class Items>
auto find_named(const Items& items, const QString& name)
{
    return std::ranges::find_if(items,
                                [&](const auto& item) { return item.name.compare(name, Qt::CaseInsensitive) == 0; });
}

} // namespace

int Layout::width() const
{
    int width = 0;
    for (const Element& element : elements) {
        // QRect::right() is the last pixel inside, so 1 is added: an element at 10 that is 90 wide
        // ends at 99 and makes the width 100.
        if (element.visible)
            width = std::max(width, element.area.right() + 1);
    }
    return width;
}

void Layout::add(Band band, const std::vector<Element>& added)
{
    for (Element element : added) {
        element.band = band;
        // A band only grows here; a height that was set larger beforehand stays.
        set_height(band, std::max(height(band), element.area.bottom() + 1));
        elements.push_back(std::move(element));
    }
}

// The style and the columns must be set before this call, because heading alignment and the choice
// of fitting columns read them. Each call starts again at x = 0.
void Layout::add_columns(const std::vector<ListColumn>& list)
{
    // Read once before the loop: every added heading raises the header's height, and reading it
    // again would set each heading below the one before.
    const int heading_top = height(Band::header);
    int x = 0;
    for (const ListColumn& column : list) {
        Element content = column.content;
        add(Band::detail, {content.at(x, 0, column.width)});
        if (!column.heading.isEmpty()) {
            const QString name = column.heading_name.isEmpty() ? content.name + "_t" : column.heading_name;
            Element heading = text_element(name, column.heading).at(x, heading_top, column.width, 26);
            heading.has_border = content.has_border;
            heading.alignment = style == Style::ruled || content.has_border ? Qt::AlignHCenter : content.alignment;
            const int index = column_index(content.name);
            // Reached with no alignment only outside the ruled style, for borderless content that
            // names none. Numbers, and contents that are not among the columns, then get a heading
            // on the right.
            if (!heading.alignment && (index < 0 || columns[index].type.kind == Value::Kind::number))
                heading.alignment = Qt::AlignRight;
            add(Band::header, {heading});
        }
        // Times show in their fixed formats, and check boxes and buttons no text.
        const int stored = column_index(content.name);
        const bool is_time = stored >= 0 && columns[static_cast<std::size_t>(stored)].type.kind == Value::Kind::time;
        const bool shows_values =
            content.kind == Element::Kind::computed ||
            (content.kind == Element::Kind::field && !is_time &&
             (content.edit.kind == EditStyle::Kind::text || content.edit.kind == EditStyle::Kind::drop_down));
        // An entry that is there already stays as it is, with its `yields` setting, and a column
        // listed twice gets only one.
        if (shows_values && !fitting_of(content.name))
            fitting.push_back({content.name});
        x += column.width;
    }
}

Layout::Fitting* Layout::fitting_of(const QString& column)
{
    const auto found = std::ranges::find_if(
        fitting, [&](const Fitting& each) { return each.column.compare(column, Qt::CaseInsensitive) == 0; });
    return found == fitting.end() ? nullptr : &*found;
}

// Zero outside the ruled style, without such a column, or when it is already narrower than its
// limit. A column 200 wide with a limit of 120 may give up 80.
int Layout::yield() const
{
    const Element* column = style == Style::ruled ? find(yielding.column) : nullptr;
    return column ? std::max(column->area.width() - yielding.narrowest, 0) : 0;
}

// Changes areas only; Fitting::added is not updated here. With a column from 100 to 150 and `by`
// 20, an element at 150 moves to 170 and the heading above the column becomes 70 wide, while a
// total from 80 to 150 stays as it is.
void Layout::widen(const QString& name, int by)
{
    const Element* widened = find(name);
    if (!widened || by == 0)
        return;
    // Copied before the loop, which also changes the widened element itself; read through the
    // pointer later, the edge would already have moved.
    const int edge = widened->area.right() + 1;
    const int left = widened->area.x();
    for (Element& element : elements) {
        // A total or a caption below the rows that merely reaches into the column keeps its width, so that it does not
        // grow over what stands beside it; one under the column widens with it, and so does a rule.
        const bool spans = element.band == Band::header || element.band == Band::detail ||
                           element.kind == Element::Kind::line || element.area.x() == left;
        if (element.area.x() >= edge)
            element.area.translate(by, 0);
        else if (element.area.right() + 1 >= edge && element.area.x() <= left && spans)
            element.area.setWidth(element.area.width() + by);
    }
}

// Takes over the column's left edge and width as they are now, so the column has to be added
// first. That shared left edge is what makes widen() treat the element as part of the column. With
// an unknown name the element comes back unchanged, and `y` is ignored.
Element Layout::under(const QString& name, Element element, int y) const
{
    const Element* above = find(name);
    return above ? element.at(above->area.x(), y, above->area.width()) : element;
}

const Element* Layout::find(const QString& name) const
{
    const auto found = find_named(elements, name);
    // An empty name finds nothing, even if some elements have no name.
    return found == elements.end() || name.isEmpty() ? nullptr : &*found;
}

int Layout::column_index(const QString& name) const
{
    const auto found = find_named(columns, name);
    return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
}

const Column& Layout::column(const QString& name) const
{
    const auto found = find_named(columns, name);
    if (found == columns.end())
        throw std::out_of_range("no column " + name.toStdString());
    return *found;
}

// A later registration under the same name replaces the earlier one. Unlike names within a layout,
// these are case-sensitive.
void register_layout(const QString& name, std::function<Layout()> make)
{
    registry()[name] = std::move(make);
}

// Runs the maker on every call, so each caller gets a layout of its own, and widening one leaves
// the others alone.
std::optional<Layout> layout_named(const QString& name)
{
    const auto found = registry().find(name);
    return found == registry().end() ? std::nullopt : std::optional(found->second());
}

QStringList layout_names()
{
    QStringList names;
    for (const auto& [name, make] : registry())
        names << name;
    return names;
}
