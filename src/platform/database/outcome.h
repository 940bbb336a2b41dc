#pragma once

#include "platform/values/value.h"

/// How a statement ended. True only when it was done.
struct [[nodiscard]] Outcome {
    enum class Status { done, no_row, failed };

    /// The code of a null given to a column that needs a value, the same on both servers.
    static constexpr int null_refused = -195;

    Status status = Status::done;
    std::int64_t rows_touched = 0;
    int code = 0;       ///< 0 unless the statement failed
    QString error_text; ///< the server's words; empty unless the statement failed
    QString statement;  ///< the SQL that failed, without its values

    static Outcome failure(QString text) { return {Status::failed, 0, -1, std::move(text), {}}; }

    explicit operator bool() const { return status == Status::done; }
    bool failed() const { return status == Status::failed; }
};

/// The answer to a single-row read.
struct [[nodiscard]] RowOutcome : Outcome {
    Row row;

    /// A value of the row, counted from 0; null when no row was read.
    Value value(std::size_t index = 0) const { return index < row.size() ? row[index] : Value(); }
};

/// The answer to a read of any number of rows.
struct [[nodiscard]] RowsOutcome : Outcome {
    std::vector<Row> rows;
};

/// One column of a query's result.
struct ResultColumn {
    QString name;
    ColumnType type;
};

/// The answer to a statement of which nothing is known beforehand.
struct [[nodiscard]] TableOutcome : RowsOutcome {
    std::vector<ResultColumn> columns;
};
