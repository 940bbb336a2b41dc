#pragma once

#include "platform/grid/element.h"
#include "platform/grid/print_settings.h"

#include <array>
#include <functional>

/// One column of a layout's rows, in the order of its query.
struct Column {
    enum class Role { read, written, key };

    QString name;
    ColumnType type;
    Role role = Role::read;
    QString source; ///< "column" or "table.column" in the database, where that is not `name`
    Value initial;  ///< of a new row
};

/// A column graph in three dimensions: categories across, series in depth.
struct Graph {
    QString title;
    QString category_column;
    QString category_label;
    QString value_column;
    QString value_label;
    QString series_column;
    QString series_label;
};

/// What a grid reads, how it writes it back, and how it looks on the screen and on paper.
struct Layout {
    enum class Style {
        ruled,  ///< a table of the detail band's fields; summary and footer stand beneath it
        banded, ///< a form or a report: every band as it is drawn
        graph,
    };

    Style style = Style::ruled;
    QString query;         ///< empty for a layout whose rows come from code, or that has none
    QStringList arguments; ///< the query's placeholders, in the order that retrieve() takes them
    std::vector<Column> columns;
    QString update_table;
    QString sort; ///< "code, name d"
    Graph graph;
    QColor background = Qt::white;
    bool read_only = false;
    int zoom = 100; ///< per cent, outside the preview
    /// A column of a ruled grid that narrows, down to `narrowest`, where the grid lacks room for all its columns,
    /// before the grid scrolls across: the cut texts of a long name show whole under the pointer, and the columns right
    /// of it stay in sight.
    struct Yielding {
        QString column;
        int narrowest = 0;
    } yielding;
    /// A column that is as wide as the widest text that its rows show, as they are read, added and typed, and never
    /// narrower than its designed width nor wider than the longest value that its column stores: so a list is designed
    /// for the values that a venue really holds, and a value that a venue made long widens its own column alone. Every
    /// list column of stored or computed values fits (add_columns() makes them so). `added` is how much it has widened
    /// beyond its designed width. A column that `yields` gives that back on the screen where its grid lacks the room,
    /// after the yielding column has given its own, before the grid scrolls.
    struct Fitting {
        QString column;
        bool yields = false;
        int added = 0;
    };
    std::vector<Fitting> fitting;
    PrintSettings print;
    std::vector<Element> elements;
    std::array<int, 4> band_heights{};

    int height(Band band) const { return band_heights.at(static_cast<std::size_t>(band)); }
    void set_height(Band band, int height) { band_heights.at(static_cast<std::size_t>(band)) = height; }
    /// The right edge of what is shown.
    int width() const;
    /// How much the yielding column may give up.
    int yield() const;

    /// Makes `by` more room at the right edge of the element `name` (less where it is negative): what stands right of
    /// that edge moves across, and what reaches across it, as the element itself, its heading, a total under it and a
    /// rule, widens.
    void widen(const QString& name, int by);

    /// Puts elements into a band, which grows to hold them.
    void add(Band band, const std::vector<Element>& added);

    /// A column of a list: its heading, its width, and what the detail band shows in it.
    struct ListColumn {
        QString heading;
        int width = 0;
        Element content;
        QString heading_name; ///< by default the content's name with "_t"
    };
    /// The fitting column of that name; null when there is none.
    Fitting* fitting_of(const QString& column);

    /// Lays columns out side by side, with their headings below whatever the header holds so far.
    /// A column without a heading text gets no heading. A column that shows stored or computed texts or numbers fits
    /// its values.
    void add_columns(const std::vector<ListColumn>& list);
    /// `element`, moved to `y` under the list column that shows `name`.
    Element under(const QString& name, Element element, int y = 0) const;

    /// Names ignore case. Null when there is no such element.
    const Element* find(const QString& name) const;
    /// Counted from 0; -1 when there is no such column.
    int column_index(const QString& name) const;
    /// The column of that name; throws std::out_of_range when there is none.
    const Column& column(const QString& name) const;
};

/// Makes a layout available by name, to grids and to drop-downs.
void register_layout(const QString& name, std::function<Layout()> make);
std::optional<Layout> layout_named(const QString& name);
QStringList layout_names();
