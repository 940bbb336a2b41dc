/*
 * Turns what the operator enters into a filter and a sort order and applies both to dw_2, which
 * shares its rows with the caller's grid. On opening, share_callers_rows takes layout and rows
 * from the grid in the message object and offers its visible columns in dw_1 and dw_3. Confirming
 * sends the rows of dw_1 through filter_of, hands the result to dw_2 and goes on to sort. Column
 * names of the shared layout tie the choices, the condition and the sort expression together.
 */
#include "velmora/settings/w_filter.h"

#include "basic/globals.h"
#include "platform/ui/arrange.h"

namespace {

struct Filter {
    QString condition; ///< of nothing but column names, listed operators and placeholders
    Arguments values;
};

/// Nothing when a number column is compared with what is no number.
std::optional<Filter> filter_of(const RowSet& conditions, const Layout& filtered)
{
    Filter filter;
    // Empty until a condition has been taken, so that skipped rows leave no loose "and". The rows
    // amount > 5 and name = x become "amount>:v1 and name=:v2"; the connective of the last row is
    // not used.
    QString joint;
    for (int row = 1; row <= conditions.row_count(); ++row) {
        QString column = conditions.text(row, "column_name");
        const int index = filtered.column_index(column);
        // The name goes into the condition as plain text, so only a column of the filtered layout
        // may pass; a row with no column chosen drops out here too.
        if (index < 0)
            continue;
        const QString typed = conditions.text(row, "value");
        const Value::Kind kind = filtered.columns[index].type.kind;
        if (kind == Value::Kind::number && !Decimal::parse(typed))
            return std::nullopt;
        // Seven typed characters, a year and a month, give left(string(column), 7), so the
        // comparison is between texts of that length.
        if (kind == Value::Kind::time) // only as far as it was typed, so that a date stands for its whole day
            column = QString("left(string(%1), %2)").arg(column).arg(typed.size());
        // Numbered by row and not by condition, so the names stay unique when rows are skipped.
        filter.values.push_back({QString("v%1").arg(row), typed});
        filter.condition += joint + column + conditions.text(row, "compare") + ':' + filter.values.back().name;
        joint = ' ' + conditions.text(row, "and_or") + ' ';
    }
    return filter;
}

} // namespace

Layout dw_filter()
{
    std::vector<Choice> comparisons;
    for (const char* symbol : {"=", "<>", ">", ">=", "<", "<="})
        comparisons.push_back({symbol, symbol});
    Layout layout{.columns = {{"column_name"},
                              {.name = "compare", .initial = "="},
                              {.name = "value", .initial = ""},
                              {.name = "and_or", .initial = "and"}}};
    layout.add_columns({{"字段", 130, field("column_name").drop_down(std::vector<Choice>{}).editable(10)},
                        {"比较", 60, field("compare").drop_down(comparisons).editable(20)},
                        {"值", 180, field("value").editable(30)},
                        {"连接", 70, field("and_or").drop_down({{"并且", "and"}, {"或者", "or"}}).editable(40)}});
    return layout;
}

Layout dw_filter_sort()
{
    Layout layout{.columns = {{"column_name"}}};
    layout.add_columns({{{}, 100, field("column_name").drop_down(std::vector<Choice>{}).editable(10)}});
    return layout;
}

Layout layout_of_given_grid()
{
    // A registered layout comes first, as it lacks what the open grid may have changed in its own
    // definition, such as the sort order; that definition serves only when the name is not
    // registered.
    const auto* given = globals().message.object_as<Grid*>();
    return given ? layout_named(given->layout_name()).value_or(given->definition()) : Layout{};
}

w_filter::w_filter()
{
    set_kind(Kind::popup);
    set_size(2199, 1304);
    setWindowTitle(" "); // for an empty one Qt shows the program's name
    dw_3->setFixedSize(110, Element::line_height + 2 * dw_3->frameWidth());
    QWidget* conditions =
        holding(add<GroupBox>("gb_1", "查询条件"), down({across({gap(), cb_3, cb_4, cb_5}), grow(dw_1)}));
    // dw_2 is in no layout. As a child of the same box as dw_1 it shares its coordinates, and
    // place_shared_rows can set it over that grid by hand.
    dw_2->setParent(conditions);
    dw_1->installEventFilter(this);
    setLayout(down({grow(conditions), across({add<Label>("st_1", "排序方式"), dw_3, rb_1, rb_2, rb_3, cbx_1, gap()}),
                    across({gap(), cb_1, cb_2})}));
    set_tab_order({dw_1, dw_3, cb_1, dw_2, cb_3, cb_4, cb_5, cb_2});

    open += [this] {
        // It stays in sight above every window while the operator watches the caller's rows change.
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint | Qt::WindowMinimizeButtonHint);
        share_callers_rows();
    };
    dw_1->enterpressed += [this] { use_enter(); };
    cb_3->clicked += [this] { add_condition(); };
    cb_4->clicked += [this] { dw_1->delete_row(dw_1->current_row()); };
    cb_5->clicked += [this] {
        dw_1->reset();
        dw_2->set_filter({});
    };
    cb_1->clicked += [this] { confirm(); };
    cb_2->clicked += [this] { close(); };
}

// The caller's rows stand in front of the lower left of the conditions, where the operator sees them change.
// Their place is a share of the conditions grid, in the layout units of the dialog's design.
void w_filter::place_shared_rows()
{
    constexpr int grid_width = 2117;
    constexpr int grid_height = 644;
    const QRect conditions = dw_1->geometry();
    // Multiplied before it is divided, since 494 / 2117 alone is 0 in whole numbers; at a width of
    // 1000, 494 units become 233 pixels.
    const auto wide = [&](int units) { return conditions.width() * units / grid_width; };
    const auto high = [&](int units) { return conditions.height() * units / grid_height; };
    dw_2->setGeometry(conditions.x() + wide(14), conditions.y() + high(276), wide(494), high(360));
    dw_2->raise();
}

bool w_filter::eventFilter(QObject* watched, QEvent* event)
{
    // The layout moves dw_1 but not dw_2, which has to follow here. The event itself still goes on
    // to the base class.
    if (watched == dw_1 && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        place_shared_rows();
    return Window::eventFilter(watched, event);
}

// The rows outlive the caller's grid, so the dialog keeps no pointer to it.
void w_filter::share_callers_rows()
{
    dw_2->set_connection(sqlca());
    dw_2->set_layout(layout_of_given_grid());
    if (auto* caller = globals().message.object_as<Grid*>())
        caller->share_with(*dw_2);

    const Layout& layout = dw_2->definition();
    std::vector<Choice> columns;
    // An element with a visible_expression may be hidden at times, so its column is not offered.
    // The heading of a column price is the element price_t; without one the column's own name is
    // shown.
    for (const Column& column : layout.columns) {
        const Element* shown = layout.find(column.name);
        const Element* heading = layout.find(column.name + "_t");
        if (shown && shown->visible && shown->visible_expression.isEmpty())
            columns.push_back({heading ? heading->text : column.name, column.name});
    }
    // Both get their first row here; sort relies on row 1 of dw_3.
    for (Grid* chooser : std::initializer_list<Grid*>{dw_1, dw_3}) {
        chooser->object("column_name").edit.choices = columns;
        chooser->insert_row();
        // The first column is preselected only if it is among those offered. A choice in the list
        // also proves that the layout has a column, which front() needs.
        if (!columns.empty() && columns.front().value == layout.columns.front().name)
            chooser->set_value(1, "column_name", columns.front().value);
    }
}

// The operator goes on typing into the condition that is added.
void w_filter::add_condition()
{
    dw_1->scroll_to_row(dw_1->insert_row());
    dw_1->set_current_column("column_name");
}

void w_filter::use_enter()
{
    const Layout& layout = dw_1->definition();
    // Indexes count from 0: Enter in value (2) leads to and_or (3), and from there to 4, the
    // number of columns, which starts a new condition.
    const int next = layout.column_index(dw_1->current_column()) + 1;
    if (next == std::ssize(layout.columns))
        add_condition();
    else
        dw_1->set_current_column(layout.columns[next].name);
}

void w_filter::confirm()
{
    if (!cbx_1->isChecked()) {
        // Takes over the cell still being edited, which filter_of would otherwise miss; when it is
        // refused, filter and order stay as they are.
        if (!dw_1->accept_text())
            return;
        const std::optional<Filter> filter = filter_of(*dw_1, dw_2->definition());
        if (filter)
            dw_2->set_filter(filter->condition, filter->values);
        // An empty condition ends here without sorting. When filter_of gave nothing, the former
        // filter stays and the sort still follows.
        if (filter && filter->condition.isEmpty())
            return;
    }
    sort();
}

void w_filter::sort()
{
    const QString column = dw_3->text(1, "column_name");
    if (column.isEmpty())
        return;
    // The column amount with rb_1 gives "amount A". With neither direction chosen, the order
    // already in the definition is applied again.
    if (rb_1->isChecked() || rb_2->isChecked())
        dw_2->change_definition().sort = column + (rb_1->isChecked() ? " A" : " D");
    dw_2->set_sort(dw_2->definition().sort);
    dw_2->select_only(0);
    dw_2->scroll_to_row(1);
    dw_2->set_current_column(column);
}
