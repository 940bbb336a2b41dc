#pragma once

#include <QString>

#include <optional>

class RowSet;

/// The files in which rows can be handed to other programs. All but the report hold their texts in GBK.
enum class RowFormat {
    text,   ///< a line for each row, with tabs between the values
    dbase3, ///< texts are cut to 254 bytes and column names to 10
    excel5, ///< texts are cut to 255 bytes
    report, ///< our own: the layout and the rows together, as JSON
};

/// Writes the rows that are shown, headed by the column names. The file is replaced whole or not at all.
/// False when it cannot be written, or when the rows are more than the format holds.
[[nodiscard]] bool save_rows(const RowSet& rows, const QString& path, RowFormat format);

/// Appends the lines of a tab-separated file as new rows, and answers their number. A first line of the column
/// names is skipped. Nothing is added when the file cannot be read or a value does not fit its column.
[[nodiscard]] std::optional<int> import_text(RowSet& rows, const QString& path);
