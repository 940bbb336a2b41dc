#pragma once

#include "platform/values/packed_row.h"

#include <memory>

class RowSet;

enum class RowState : std::uint8_t {
    unchanged,
    modified,
    new_untouched, ///< not written until a value is set
    new_modified,
};

/// One row with what is known of its changes. A stored row keeps its values as they were read in one compact
/// block; only once it is changed does it hold a full copy, which it then changes.
class Record {
public:
    /// A row as it was read.
    explicit Record(const Row& values) : m_stored(values) {}
    /// A row that is not stored yet, with its first values.
    static std::unique_ptr<Record> inserted(Row values);

    /// The value now. A stored row reads a text into `reusable` when it can, as PackedRow::value() does.
    Value value(std::size_t column, QString* reusable = nullptr) const;
    /// What a stored row was before it was first changed; for a new row, its value.
    Value original(std::size_t column) const;
    /// Whether set() has been called for the column since the row was read or last stored.
    bool was_set(std::size_t column) const { return m_changes && m_changes->was_set[column]; }
    /// Keeps the values as they were and starts a copy for changing. A new row has one.
    void begin_changes();
    /// Changes the copy, which begin_changes() has made.
    void set(std::size_t column, Value value);
    /// The values now are those stored: for after a commit that succeeded.
    void keep_changes();

    bool is_new() const { return state == RowState::new_untouched || state == RowState::new_modified; }
    bool needs_writing() const { return state == RowState::modified || state == RowState::new_modified; }

    RowState state = RowState::unchanged;
    bool selected = false;

private:
    struct Changes {
        Row values;
        std::vector<bool> was_set; ///< per column
    };

    Record() = default;

    PackedRow m_stored;                 ///< as it was read; empty for a new row
    std::unique_ptr<Changes> m_changes; ///< the values now
};

/// The rows behind one RowSet, or behind several that share them.
struct RowStore {
    std::vector<std::unique_ptr<Record>> records; ///< shown and filtered out, in order
    std::vector<Record*> shown;
    std::vector<std::unique_ptr<Record>> deleted; ///< stored rows that the next update deletes
    std::vector<RowSet*> users;
};
