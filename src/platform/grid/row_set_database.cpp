// How a RowSet reads its rows and writes them back.
#include "platform/grid/row_set.h"

#include "platform/database/connection.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

/// Builds the one statement that writes a row. Only names from the layout become SQL text.
class RowWriter {
public:
    // Holds references, so layout and record must outlive it. The arguments pile up over a
    // writer's life, so each statement takes a new one.
    RowWriter(const Layout& layout, const Record& record) : m_layout(layout), m_record(record) {}

    Outcome insert(Connection& connection)
    {
        QStringList names;
        QStringList values;
        // Nulls are left out, which lets the database apply its defaults: code "A" and a null name
        // give "(code) values (:v0)". If all are null, all are named, as the statement needs a
        // column.
        for (const std::size_t column : written([&](std::size_t index) { return !m_record.value(index).is_null(); })) {
            names << name_of(column);
            values << bind(m_record.value(column));
        }
        return run(connection, "insert into " + m_layout.update_table + " (" + names.join(", ") + ") values (" +
                                   values.join(", ") + ")");
    }

    Outcome update(Connection& connection)
    {
        QStringList settings;
        // Only columns that were set are sent, so values that others changed in the remaining
        // columns are not overwritten. A row marked modified without a set column sends all its
        // writable ones.
        for (const std::size_t column : written([&](std::size_t index) { return m_record.was_set(index); }))
            settings << name_of(column) + " = " + bind(m_record.value(column));
        return run(connection, "update " + m_layout.update_table + " set " + settings.join(", ") + where_key());
    }

    Outcome remove(Connection& connection)
    {
        return run(connection, "delete from " + m_layout.update_table + where_key());
    }

private:
    // Keeps what follows the last dot: a source "orders.code" is written as "code".
    QString name_of(std::size_t index) const
    {
        const Column& column = m_layout.columns[index];
        return (column.source.isEmpty() ? column.name : column.source).section('.', -1);
    }

    // The size before the push numbers the name, so the first is v0. The value travels as an
    // argument and does not become part of the SQL.
    QString bind(const Value& value)
    {
        m_arguments.push_back({QString("v%1").arg(m_arguments.size()), value});
        return ':' + m_arguments.back().name;
    }

    /// The written columns that are `wanted`, or all of them when none is.
    template<class Wanted>
    std::vector<std::size_t> written(Wanted wanted) const
    {
        std::vector<std::size_t> columns;
        for (std::size_t index = 0; index < m_layout.columns.size(); ++index) {
            if (m_layout.columns[index].role != Column::Role::read)
                columns.push_back(index);
        }
        if (std::ranges::any_of(columns, wanted))
            std::erase_if(columns, std::not_fn(wanted));
        return columns;
    }

    // Compares with the original key, so that a row whose key was edited is still found: from 7 to
    // 8 gives "set id = :v0 where id = :v1" with 8 and 7. A null needs "is null", since "= null"
    // matches nothing in SQL.
    QString where_key()
    {
        QStringList conditions;
        for (std::size_t index = 0; index < m_layout.columns.size(); ++index) {
            const Value original = m_record.original(index);
            if (m_layout.columns[index].role == Column::Role::key)
                conditions << name_of(index) + (original.is_null() ? " is null" : " = " + bind(original));
        }
        return " where " + conditions.join(" and ");
    }

    Outcome run(Connection& connection, const QString& sql) const
    {
        Outcome outcome = connection.execute(sql, m_arguments);
        // A statement that ran but touched no row means that the row is gone or its key has
        // changed in the database. It is turned into a failure so that the change is not lost
        // silently.
        if (outcome && outcome.rows_touched == 0) {
            outcome = Outcome::failure("此行数据已被其他工作站修改或删除");
            outcome.statement = sql;
        }
        return outcome;
    }

    const Layout& m_layout;
    const Record& m_record;
    Arguments m_arguments;
};

/// Sends every change, and answers the record at which it stopped with the failure.
std::pair<Outcome, const Record*> send_changes(Connection& connection, const Layout& layout, const RowStore& store)
{
    // Deletes go first, then updates, then inserts, so that a key freed by one step can be used by
    // the next: deleting code "A" and adding a new "A" works in one go.
    for (const auto& record : store.deleted) {
        if (Outcome outcome = RowWriter(layout, *record).remove(connection); !outcome)
            return {outcome, record.get()};
    }
    for (const RowState state : {RowState::modified, RowState::new_modified}) {
        for (const auto& record : store.records) {
            if (record->state != state)
                continue;
            RowWriter writer(layout, *record);
            if (Outcome outcome = record->is_new() ? writer.insert(connection) : writer.update(connection); !outcome)
                return {outcome, record.get()};
        }
    }
    return {};
}

} // namespace

int RowSet::retrieve(const Row& arguments)
{
    if (m_layout.query.isEmpty() || !m_connection)
        return -1;
    Arguments bound;
    // Arguments are matched by position, and those not given are null: three names and two values
    // leave the third null.
    for (const QString& name : m_layout.arguments)
        bound.push_back({name, bound.size() < arguments.size() ? arguments[bound.size()] : Value()});

    m_read_arguments = arguments;
    retrieve_children();
    retrievestart();
    reset();
    QElapsedTimer since_pause;
    since_pause.start();
    const Outcome outcome = m_connection->select_each(m_layout.query, bound, [&](Row&& values) {
        append(std::move(values));
        if (!retrieverow.has_handlers())
            return true;
        // Pauses come at least 50 ms apart, and only with a retrieverow handler, since without one
        // nothing can stop the retrieval.
        if (since_pause.hasExpired(50)) {
            keep_responsive();
            since_pause.restart();
        }
        return retrieverow(row_count()) != 1;
    });
    // Rows that arrived before the failure are dropped, so that a partial result is not shown as a
    // whole one.
    if (!outcome)
        reset();
    m_has_read_rows = static_cast<bool>(outcome);
    finish_loading();
    retrieveend(row_count());
    if (!outcome) {
        report(outcome, 0);
        // Climbs to the outermost set, whose read_again() also retrieves the lists below it.
        RowSet* owner = this;
        while (owner->m_parent)
            owner = owner->m_parent;
        owner->read_failed();
    }
    return outcome ? row_count() : -1;
}

bool RowSet::read_again()
{
    // Rows that could not be read can only have been added since: they stay, after the rows read.
    const bool only_added = m_store->deleted.empty() && std::ranges::all_of(m_store->records, &Record::is_new);
    // Only a failed retrieve is repeated, and only while no stored or deleted row would be lost by
    // replacing the rows.
    if (m_was_loaded && !m_has_read_rows && only_added)
        read_above_added_rows();
    retrieve_children();
    const bool children_read = std::ranges::all_of(m_children, [](const auto& child) {
        // A list with arguments counts as read, because retrieve_children() leaves it alone.
        return child.second->m_has_read_rows || !child.second->m_layout.arguments.isEmpty();
    });
    return (m_has_read_rows || !m_was_loaded || !only_added) && children_read;
}

void RowSet::read_above_added_rows()
{
    if (m_store->records.empty()) {
        retrieve(m_read_arguments);
        return;
    }
    const Record* current = record_at(m_current_row);
    // Taken out before retrieve(), whose reset() would destroy them. The records live on the heap,
    // so the pointers in `shown` and `current` stay valid while their owners move.
    std::vector<std::unique_ptr<Record>> added = std::exchange(m_store->records, {});
    const std::vector<Record*> shown = std::exchange(m_store->shown, {});
    retrieve(m_read_arguments);
    const std::size_t read = m_store->shown.size();
    for (auto& record : added)
        m_store->records.push_back(std::move(record));
    m_store->shown.insert(m_store->shown.end(), shown.begin(), shown.end());
    announce(Change::all_rows);
    const auto at = std::ranges::find(m_store->shown, current);
    // With 40 rows read, the second of the added rows becomes row 42. The event is forced when
    // rows were read, as the numbers have shifted; with none read they are as before.
    if (at != m_store->shown.end())
        move_current_row(static_cast<int>(at - m_store->shown.begin()) + 1, read > 0);
}

void RowSet::load(std::vector<Row> rows)
{
    retrieve_children();
    reset();
    for (Row& values : rows)
        append(std::move(values));
    m_has_read_rows = true;
    finish_loading();
}

void RowSet::append(Row&& values)
{
    // A short row is filled up with nulls and a long one is cut to the layout's columns.
    values.resize(m_layout.columns.size());
    for (std::size_t index = 0; index < values.size(); ++index) {
        const ColumnType& type = m_layout.columns[index].type;
        // Conversion is skipped for a value that already has the column's kind and no fixed places
        // to be brought to.
        if (type.kind != values[index].kind() || type.places >= 0)
            values[index] = type.convert(std::move(values[index]));
    }
    m_store->shown.push_back(m_store->records.emplace_back(std::make_unique<Record>(values)).get());
}

void RowSet::finish_loading()
{
    m_was_loaded = true;
    fit_columns();
    apply_sort();
    apply_filter();
    // From 0, announce() moves to row 1 if there is one, so the event below has to be forced. An
    // empty result raises none.
    m_current_row = 0;
    announce(Change::all_rows);
    if (row_count() > 0)
        move_current_row(1, true);
}

void RowSet::retrieve_children()
{
    for (const Element& element : m_layout.elements) {
        RowSet* rows = element.edit.list_layout.isEmpty() ? nullptr : child(element.name);
        // A list whose retrieve failed is tried again on the next call, while one already read is
        // left as it is.
        if (rows && !rows->m_has_read_rows && rows->m_layout.arguments.isEmpty())
            rows->retrieve();
    }
}

// Success leaves the transaction open and the marks in place, so that several sets can be written
// before one commit, each followed by clear_changes().
Outcome RowSet::write_changes()
{
    if (!m_connection || m_layout.update_table.isEmpty())
        return Outcome::failure("此数据不能更新");
    if (!accept_text()) {
        // Statements sent earlier in the same transaction are undone too.
        m_connection->rollback();
        return Outcome::failure("数据无效");
    }
    const auto [outcome, stopped_at] = send_changes(*m_connection, m_layout, *m_store);
    if (outcome)
        return outcome;
    m_connection->rollback();
    const auto shown = std::ranges::find(m_store->shown, stopped_at);
    // A record that is deleted or filtered out has no row number and is reported as row 0.
    report(outcome, shown == m_store->shown.end() ? 0 : static_cast<int>(shown - m_store->shown.begin()) + 1);
    return outcome;
}

Outcome RowSet::save()
{
    Outcome outcome = write_changes();
    if (outcome)
        outcome = m_connection->commit();
    // The marks go only after the commit succeeded; otherwise the changes stay marked and can be
    // sent again.
    if (outcome)
        clear_changes();
    return outcome;
}

void RowSet::report(const Outcome& failure, int row)
{
    if (dberror(failure, row) != 1)
        show_error(failure);
}
