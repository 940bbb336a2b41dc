#include "bench/bench.h"
#include "bench/lines.h"
#include "platform/grid/grid.h"
#include "platform/ui/application.h"

#include <QSortFilterProxyModel>
#include <QSqlQueryModel>

#include <malloc.h>

namespace {

constexpr int many = 100'000;
constexpr int name_column = 3;

/// The lines as a cashier would see them: with headings, a colour for each row and a sum in the footer.
Layout line_layout()
{
    Layout layout;
    layout.query = Lines::select_all;
    layout.columns = {{"id", ColumnType::whole()},       {"bill", ColumnType::whole()},
                      {"code", ColumnType::text(10)},    {"name", ColumnType::text(40)},
                      {"unit", ColumnType::text(10)},    {"cashier", ColumnType::text(10)},
                      {"quantity", ColumnType::money()}, {"price", ColumnType::money()},
                      {"amount", ColumnType::money()},   {"at", ColumnType::time()}};
    std::vector<Layout::ListColumn> list;
    for (const Column& column : layout.columns)
        list.push_back(
            {column.name, 70, field(column.name).colored_by("if(getrow() = currentrow(), rgb(0,0,255), 0)")});
    layout.add_columns(list);
    layout.add(Band::footer, {layout.under("amount", computed("total", "sum(amount for all)").format_as("#.00"))});
    return layout;
}

/// An empty grid on the screen, over the lines.
struct ShownGrid : Grid {
    explicit ShownGrid(Lines& lines)
    {
        set_connection(lines.ours);
        set_layout(line_layout());
        resize(900, 600);
        show();
        QApplication::processEvents();
    }

    /// Retrieves, and paints what came.
    void fill(int count = many)
    {
        if (count < many)
            change_definition().query += QString(" limit %1").arg(count);
        require(retrieve() == count);
        QApplication::processEvents();
    }
};

void fill(QSqlQueryModel& model, const Lines& lines)
{
    model.setQuery(Lines::select_all, lines.plain);
    while (model.canFetchMore())
        model.fetchMore();
    require(model.rowCount() == many);
}

/// The same rows in our grid and in Qt's models.
struct Rivals {
    Application application;
    Lines lines{many};
    ShownGrid grid{lines};
    QSqlQueryModel model;
    QSortFilterProxyModel proxy;

    Rivals()
    {
        grid.fill();
        fill(model, lines);
        proxy.setSourceModel(&model);
    }
};

/// What `work` leaves allocated.
double bytes_kept_by(const std::function<void()>& work)
{
    const auto in_use = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd); };
    const double before = in_use();
    work();
    return in_use() - before;
}

const Figure retrieving("grid.retrieve", 1.5, [] {
    Rivals rivals;
    return ratio_in_turns({[&] { rivals.grid.fill(); }, [&] { rivals.grid.reset(); }},
                          {[&] { rivals.lines.read_plainly(); }});
});

const Figure memory("grid.memory", 1.25, [] {
    const Application application;
    Lines lines(many);
    ShownGrid grid(lines);
    QSqlQueryModel model;
    // Fonts and the page caches of both connections are not the rows' memory.
    grid.fill();
    grid.set_layout(line_layout());
    lines.read_plainly();
    const double ours = bytes_kept_by([&] { grid.fill(); });
    return ours / bytes_kept_by([&] { fill(model, lines); });
});

const Figure sorting("grid.sort", 0.25, [] {
    Rivals rivals;
    const Side ours{[&] { require(rivals.grid.set_sort("name")); }, [&] { rivals.grid.set_sort("id"); }};
    const auto plain = [&] {
        rivals.proxy.sort(name_column);
        require(rivals.proxy.rowCount() == many);
    };
    return ratio_in_turns(ours, {plain, [&] { rivals.proxy.sort(-1); }}, 5);
});

const Figure filtering("grid.filter", 1, [] {
    Rivals rivals;
    const QString typed = "啤酒12";
    const auto ours = [&] {
        rivals.grid.set_filter("left(name, :n) = :typed", {{"n", typed.size()}, {"typed", typed}});
    };
    const auto plain = [&] {
        rivals.proxy.setFilterRegularExpression('^' + typed);
        require(rivals.proxy.rowCount() == rivals.grid.row_count());
    };
    // A proxy that has not looked at its rows yet is Qt's quickest way.
    const auto start_afresh = [&] {
        rivals.proxy.setSourceModel(nullptr);
        rivals.proxy.setFilterRegularExpression(QString());
        rivals.proxy.setFilterKeyColumn(name_column);
        rivals.proxy.setSourceModel(&rivals.model);
    };
    return ratio_in_turns({ours, [&] { rivals.grid.set_filter({}); }}, {plain, start_afresh});
});

/// A grid with all the lines beside one with `few` of them, on the screen together so that they take turns.
struct ManyAndFew {
    Application application;
    Lines lines{many};
    ShownGrid with_many{lines};
    ShownGrid with_few{lines};

    explicit ManyAndFew(int few)
    {
        with_many.fill();
        with_few.fill(few);
    }
};

Side scrolling_through(Grid& grid)
{
    return {[&grid] {
        for (int step = 1; step <= 20; ++step) {
            grid.scroll_to_row(step % 2 == 0 ? 1 : grid.row_count() - step);
            grid.repaint();
        }
    }};
}

const Figure repainting("grid.repaint", 2, [] {
    ManyAndFew grids(100);
    return ratio_in_turns(scrolling_through(grids.with_many), scrolling_through(grids.with_few), 9);
});

Side paginating_of(Grid& grid)
{
    return {[&grid] { require(grid.page_count() > 1); }};
}

const Figure paginating("grid.paginate", 12, [] {
    ManyAndFew grids(many / 10);
    return ratio_in_turns(paginating_of(grids.with_many), paginating_of(grids.with_few), 21);
});

} // namespace
