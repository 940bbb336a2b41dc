// The layout, the rows and their states. The database is in row_set_database.cpp, expressions in row_set_values.cpp.
#include "platform/grid/row_set.h"

#include <algorithm>
#include <stdexcept>

namespace {

// A new row stays new, so that send_changes inserts it; a stored one becomes modified and is
// updated.
void mark_modified(Record& record)
{
    record.state = record.is_new() ? RowState::new_modified : RowState::modified;
    record.begin_changes();
}

// The place in `records`, which owns the rows, can differ from the place in `shown`, which is
// sorted and filtered.
auto position_of(RowStore& store, const Record* record)
{
    return std::ranges::find(store.records, record, &std::unique_ptr<Record>::get);
}

} // namespace

RowSet::RowSet()
{
    use_store(std::make_shared<RowStore>());
}

RowSet::RowSet(const QString& layout_name, Connection& connection) : RowSet()
{
    set_connection(connection);
    set_layout(layout_name);
}

// The store may outlive this set when it is shared, and announce() calls each user through a raw
// pointer, so the set must leave the list.
RowSet::~RowSet()
{
    std::erase(m_store->users, this);
}

void RowSet::use_store(std::shared_ptr<RowStore> store)
{
    if (m_store)
        std::erase(m_store->users, this);
    m_store = std::move(store);
    m_store->users.push_back(this);
}

bool RowSet::set_layout(const QString& name)
{
    std::optional<Layout> layout = layout_named(name);
    // An unknown name also takes the full path, with an empty layout, so that old rows, filter and
    // children go. The overload sets m_has_layout to true, hence the correction after it.
    set_layout(layout.value_or(Layout{}), layout ? name : QString());
    m_has_layout = layout.has_value();
    return m_has_layout;
}

void RowSet::set_layout(Layout layout, const QString& name)
{
    m_layout = std::move(layout);
    m_layout_name = name;
    m_has_layout = true;
    m_was_loaded = false;
    m_current_row = 0;
    m_filter.reset();
    m_expressions.clear();
    m_children.clear();
    m_read_texts = std::vector<QString>(m_layout.columns.size());
    m_sort = parse_sort(m_layout.sort).value_or(std::vector<SortKey>{});
    // A new store, where reset() would empty the old one: sets that share the old store keep their
    // rows.
    use_store(std::make_shared<RowStore>());
    announce(Change::layout);
}

// Call it anew for each change. Totals are dropped and the look is announced here, before the
// caller has altered anything through the reference.
Layout& RowSet::change_definition()
{
    m_aggregates.clear();
    changed(Change::look);
    return m_layout;
}

Element& RowSet::object(const QString& name)
{
    // Without a layout the caller still gets an element to write to. It is blanked on each such
    // call, so nothing written there lasts.
    static Element of_no_layout;
    if (!m_has_layout)
        return of_no_layout = {};
    const Element* found = m_layout.find(name);
    if (!found)
        throw std::invalid_argument(QString("%1 has no element %2").arg(m_layout_name, name).toStdString());
    // find() gives a const pointer into the vector; its distance from the start is the index of
    // the same element in the changeable layout.
    return change_definition().elements[static_cast<std::size_t>(found - m_layout.elements.data())];
}

int RowSet::column_index(const QString& column) const
{
    const int index = m_layout.column_index(column);
    if (index < 0)
        throw std::invalid_argument(QString("%1 has no column %2").arg(m_layout_name, column).toStdString());
    return index;
}

// Tells each set that shares the store, since a change made through one of them alters what all
// show. Their cached totals and texts go first, so that changed() reads fresh values.
void RowSet::announce(Change change)
{
    for (RowSet* user : m_store->users) {
        user->m_aggregates.clear();
        user->m_texts_by_value.clear();
        // With 5 rows, 0 becomes 1 and 7 becomes 5; with no rows the result is 0.
        user->m_current_row = std::clamp(user->m_current_row, std::min(1, row_count()), row_count());
        user->changed(change);
        if (user->m_parent) {
            user->m_parent->fit_columns();
            user->m_parent->changed(Change::choices);
        }
    }
}

void RowSet::reset()
{
    m_store->shown.clear();
    m_store->records.clear();
    m_store->deleted.clear();
    announce(Change::all_rows);
}

int RowSet::insert_row(int row)
{
    if (!m_has_layout)
        return -1;
    accept_text();
    retrieve_children();
    Row initial;
    for (const Column& column : m_layout.columns)
        initial.push_back(column.type.convert(column.initial));
    std::unique_ptr<Record> added = Record::inserted(std::move(initial));

    // Both places are worked out before anything is inserted. A row that does not exist means the
    // end: with 3 rows shown, 0 becomes 4.
    const auto position = has_row(row) ? position_of(*m_store, &record(row)) : m_store->records.end();
    row = has_row(row) ? row : row_count() + 1;
    // The pointer must be taken before the next line moves the ownership into `records`.
    m_store->shown.insert(m_store->shown.begin() + row - 1, added.get());
    m_store->records.insert(position, std::move(added));
    // Keeps the same record current: inserting before row 2 while row 3 is current makes it 4.
    if (m_current_row >= row)
        ++m_current_row;
    announce(Change::row_count);
    // announce() has already raised the current row from 0 to 1, so the event must be forced or
    // rowfocuschanged would not be raised for the first row.
    if (row_count() == 1)
        move_current_row(1, true);
    return row;
}

bool RowSet::delete_row(int row)
{
    if (!has_row(row))
        return false;
    const bool was_current = row == m_current_row;
    const auto position = position_of(*m_store, &record(row));
    std::unique_ptr<Record> removed = std::move(*position);
    m_store->records.erase(position);
    m_store->shown.erase(m_store->shown.begin() + row - 1);
    // Only a stored row needs a delete statement later. A new one is destroyed when this function
    // ends.
    if (!removed->is_new())
        m_store->deleted.push_back(std::move(removed));
    if (m_current_row > row)
        --m_current_row;
    announce(Change::row_count);
    // The number often stays while the record behind it changes: after deleting current row 3 of
    // 5, the former row 4 is row 3. Deleting current row 5 leaves 4, through the clamp in
    // announce().
    if (was_current)
        move_current_row(m_current_row, true);
    return true;
}

Value RowSet::original_value(int row, const QString& column) const
{
    return has_row(row) ? record(row).original(column_index(column)) : Value();
}

void RowSet::set_value(int row, const QString& column, const Value& value)
{
    if (!has_row(row))
        return;
    const int index = column_index(column);
    Record& changed = record(row);
    // Must be measured before the new value is set, because fit_columns_to_row compares the old
    // need with the new one.
    const std::vector<int> before = widths_beyond_columns(row, column);
    mark_modified(changed);
    changed.set(index, m_layout.columns[index].type.convert(value));
    fit_columns_to_row(row, column, before);
    announce(Change::values);
}

RowState RowSet::state(int row) const
{
    return has_row(row) ? record(row).state : RowState::unchanged;
}

void RowSet::set_state(int row, RowState state)
{
    if (!has_row(row))
        return;
    Record& changed = record(row);
    // A row that was never stored cannot become a stored one by being called unchanged or modified.
    if (changed.is_new() && state == RowState::unchanged)
        state = RowState::new_untouched;
    // Goes through mark_modified so that a new row ends as new_modified and its changes are begun
    // as in set_value().
    if (state == RowState::modified)
        mark_modified(changed);
    else
        changed.state = state;
    announce(Change::values);
}

int RowSet::modified_count() const
{
    return static_cast<int>(std::ranges::count_if(m_store->records, &Record::needs_writing));
}

Row RowSet::deleted_values(const QString& column) const
{
    Row values;
    for (const auto& record : m_store->deleted)
        values.push_back(record->original(column_index(column)));
    return values;
}

void RowSet::clear_changes()
{
    for (const auto& record : m_store->records) {
        if (record->needs_writing()) {
            record->state = RowState::unchanged;
            record->keep_changes();
        }
    }
    m_store->deleted.clear();
    announce(Change::values);
}

bool RowSet::set_current_row(int row)
{
    row = std::clamp(row, std::min(1, row_count()), row_count());
    if (row != m_current_row && !accept_text())
        return false;
    // Bounded a second time because an override of accept_text() may have removed rows in the
    // meantime.
    move_current_row(std::min(row, row_count()), false);
    return true;
}

// The new number is stored before anyone is told, so handlers that ask for current_row() get it.
void RowSet::move_current_row(int row, bool always_announce)
{
    const bool moved = std::exchange(m_current_row, row) != row;
    changed(Change::current_row);
    if (moved || always_announce)
        rowfocuschanged(row);
}

void RowSet::select_row(int row, bool selected)
{
    if (row == 0) {
        // Walks `records`, not `shown`, so rows that the filter hides are selected or released
        // too.
        for (const auto& record : m_store->records)
            record->selected = selected;
    } else if (has_row(row)) {
        record(row).selected = selected;
    }
    for (RowSet* user : m_store->users)
        user->changed(Change::values);
}

void RowSet::select_only(int row)
{
    select_row(0, false);
    if (row > 0)
        select_row(row);
}

// Passing each answer back in walks the selection, and 0 ends the walk.
int RowSet::next_selected_row(int row) const
{
    while (++row <= row_count()) {
        if (is_selected(row))
            return row;
    }
    return 0;
}

bool RowSet::share_with(RowSet& other)
{
    // Only the kinds and their order are compared; names and widths may differ, as each set reads
    // the shared rows through its own layout.
    const auto kind_of = [](const Column& column) { return column.type.kind; };
    if (!m_has_layout || !std::ranges::equal(m_layout.columns, other.m_layout.columns, {}, kind_of, kind_of))
        return false;
    other.use_store(m_store);
    other.m_aggregates.clear();
    other.retrieve_children();
    other.m_current_row = std::min(1, row_count());
    other.changed(Change::all_rows);
    return true;
}

// The child is made on the first call and kept under the element's name. It is not retrieved here;
// retrieve_children() does that. Null means that the element has no list.
RowSet* RowSet::child(const QString& column)
{
    const Element* element = m_layout.find(column);
    if (!element || element->edit.list_layout.isEmpty())
        return nullptr;
    std::unique_ptr<RowSet>& child = m_children[element->name];
    if (!child) {
        child = std::make_unique<RowSet>();
        child->set_layout(element->edit.list_layout);
        child->m_parent = this;
        child->dberror += [this](const Outcome& failure, int row) { report(failure, row); };
    }
    // Set on each call, because the connection may have been given or replaced after the child was
    // made.
    child->m_connection = m_connection;
    if (element->kind == Element::Kind::field) // a nested report is asked for while it is painted
        changed(Change::values);
    return child.get();
}
