/*
 * Moves a record between its packed values and an editable copy: while the copy exists, value()
 * reads from it, and keep_changes() packs it again and drops it.
 */
#include "platform/grid/row_store.h"

std::unique_ptr<Record> Record::inserted(Row values)
{
    std::unique_ptr<Record> record(new Record); // NOLINT(cppcoreguidelines-owning-memory): its constructor is private
    record->state = RowState::new_untouched;
    // Counted before the next step moves the values away; no column starts as set.
    const std::size_t count = values.size();
    record->m_changes = std::make_unique<Changes>(Changes{std::move(values), std::vector<bool>(count)});
    return record;
}

Value Record::value(std::size_t column, QString* reusable) const
{
    return m_changes ? m_changes->values[column] : m_stored.value(column, reusable);
}

Value Record::original(std::size_t column) const
{
    return m_stored.is_empty() ? value(column) : m_stored.value(column);
}

void Record::begin_changes()
{
    // A second call keeps the copy, and with it the changes already made.
    if (!m_changes)
        m_changes = std::make_unique<Changes>(Changes{m_stored.values(), std::vector<bool>(m_stored.size())});
}

void Record::set(std::size_t column, Value value)
{
    m_changes->values[column] = std::move(value);
    m_changes->was_set[column] = true;
}

void Record::keep_changes()
{
    if (!m_changes)
        return;
    m_stored = PackedRow(m_changes->values);
    m_changes.reset();
}
