/*
 * Reads and writes the rows of table_option over a connection that the caller passes in.
 * load_option settles a key's row count while it reads: it inserts the initial value when no row
 * is found and deletes the rows when there are several. read_option changes nothing. store_options
 * runs store for one change after another and ends the transaction itself, with one commit or with
 * a rollback at the first failure.
 */
#include "velmora/settings/options.h"

namespace {

const QString of_key = " from table_option where table_name = :key";
const QString insert_option = "insert into table_option (table_name, table_option) values (:key, :value)";

std::optional<QString> store(Connection& database, const OptionChange& change)
{
    const Arguments arguments{{"key", change.key}, Argument::untrimmed("value", change.value)};
    if (change.replaces_rows && !database.execute("delete" + of_key, arguments))
        return "失败1";
    const Outcome updated =
        database.execute("update table_option set table_option = :value where table_name = :key", arguments);
    if (!updated)
        return change.update_failure;
    // An update that touches no row means that the key has none, which is also the case right
    // after the delete above.
    if (updated.rows_touched == 0 && !database.execute(insert_option, arguments))
        return change.insert_failure;
    return std::nullopt;
}

} // namespace

RowOutcome load_option(Connection& database, const QString& key, const QString& initial, bool null_counts)
{
    const Arguments arguments{{"key", key}, {"value", initial}};
    const RowsOutcome stored = database.select_rows(
        "select table_option" + of_key + (null_counts ? "" : " and table_option is not null"), arguments);
    if (!stored)
        return {stored, {}};
    if (stored.rows.empty())
        return {database.conclude(database.execute(insert_option, arguments)), {initial}};
    if (stored.rows.size() == 1)
        return {{}, stored.rows.front()};
    static_cast<void>(database.conclude(database.execute("delete" + of_key, arguments))); // or the next opening does
    return {};
}

RowOutcome read_option(Connection& database, const QString& key)
{
    RowsOutcome stored = database.select_rows("select table_option" + of_key, {{"key", key}});
    if (stored.failed())
        return {stored, {}};
    if (stored.rows.size() != 1)
        return {{Outcome::Status::no_row}, {}};
    return {stored, std::move(stored.rows.front())};
}

std::optional<QString> store_options(Connection& database, const std::vector<OptionChange>& changes)
{
    for (const OptionChange& change : changes) {
        if (std::optional<QString> failure = store(database, change)) {
            database.rollback();
            return failure;
        }
    }
    // A failed commit belongs to no single change, so the last one's text stands for all; changes
    // must therefore not be empty.
    return database.commit() ? std::nullopt : std::optional(changes.back().update_failure);
}
