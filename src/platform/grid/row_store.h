#pragma once

#include "platform/values/value.h"

#include <memory>

class RowSet;

enum class RowState : std::uint8_t {
    unchanged,
    modified,
    new_untouched, ///< not written until a value is set
    new_modified,
};

/// One row with what is known of its changes.
struct Record {
    /// What a stored row was before it was first changed.
    struct Before {
        Row values;
        std::vector<bool> was_set; ///< per column
    };

    Row values;
    std::unique_ptr<Before> before;
    RowState state = RowState::unchanged;
    bool selected = false;

    bool is_new() const { return state == RowState::new_untouched || state == RowState::new_modified; }
    bool needs_writing() const { return state == RowState::modified || state == RowState::new_modified; }
    const Row& original() const { return before ? before->values : values; }
};

/// The rows behind one RowSet, or behind several that share them.
struct RowStore {
    std::vector<std::unique_ptr<Record>> records; ///< shown and filtered out, in order
    std::vector<Record*> shown;
    std::vector<std::unique_ptr<Record>> deleted; ///< stored rows that the next update deletes
    std::vector<RowSet*> users;
};
