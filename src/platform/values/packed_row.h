#pragma once

#include "platform/values/value.h"

#include <memory>

/// The values of one row in a single block of memory, for the many rows that a grid holds as they were read.
/// A Row spends 32 bytes on every cell and a block of its own on every text; here a number or a time takes a few
/// bytes and a text its characters. Each read makes a Value, so a row that is being changed is better held as a Row.
class PackedRow {
public:
    PackedRow() = default;
    explicit PackedRow(const Row& values);

    /// True for the row that holds nothing, not even nulls.
    bool is_empty() const { return !m_block; }
    std::size_t size() const;
    /// The value of a column, exactly as it was given; null beyond the last column. A text is read into `reusable`
    /// where that holds memory enough that nobody shares, and otherwise into new memory that `reusable` then holds:
    /// a loop that keeps no text reads all rows into the same memory.
    Value value(std::size_t column, QString* reusable = nullptr) const;
    Row values() const;

private:
    struct Parts;

    std::unique_ptr<std::byte[]> m_block;
};
