/*
 * Checks codes and saves items so that the stored dictionary stays a tree in which a child's code
 * begins with its parent's. The window runs check_code on each row first and calls save_fee_items
 * when none has a fault. The save itself does not repeat those checks.
 */
#include "velmora_jc/dictionary/fee_items.h"

std::optional<bool> has_stored_children(Connection& connection, const RowSet& items, int row)
{
    // A row that was never stored cannot have stored children, so no query is needed.
    const RowState state = items.state(row);
    if (state == RowState::new_untouched || state == RowState::new_modified)
        return false;
    // The stored code is asked for, not the edited one: children refer to the code that the
    // database still holds.
    const RowOutcome children =
        connection.select_row("select count(*) from velmora_fy_dictionary where f_item_iden = :code",
                              {{"code", items.original_value(row, "item_iden")}});
    return children ? std::optional(children.value().integer() > 0) : std::nullopt;
}

CodeFault check_code(Connection& connection, const RowSet& items, int row, const QString& parent_code)
{
    // Under the parent "01" the code "0103" passes, "0203" has a changed prefix, and "01" equals
    // the parent. Equality is tested first, since a code also begins with itself and would pass
    // the prefix test.
    const QString code = without_trailing_blanks(items.text(row, "item_iden"));
    if (code == parent_code)
        return CodeFault::same_as_parent;
    if (!code.startsWith(parent_code))
        return CodeFault::prefix_changed;
    // An unchanged code cannot cut off its children, so the query is spared.
    if (code == items.original_value(row, "item_iden").text())
        return CodeFault::none;
    const std::optional<bool> has_children = has_stored_children(connection, items, row);
    if (!has_children)
        return CodeFault::unreadable;
    return *has_children ? CodeFault::has_children : CodeFault::none;
}

Outcome save_fee_items(Connection& connection, RowSet& items, const QString& parent_code)
{
    for (int row = 1; row <= items.row_count(); ++row) {
        if (items.text(row, "f_item_iden") != parent_code)
            items.set_value(row, "f_item_iden", parent_code);
    }
    Outcome outcome = items.write_changes();
    // The parent is marked in the same transaction as its items, so neither is stored without the
    // other.
    if (outcome)
        outcome = connection.execute("update velmora_fy_dictionary set is_mx = 'N' where item_iden = :code",
                                     {{"code", parent_code}});
    outcome = connection.conclude(outcome);
    // The changes are forgotten only after the commit has succeeded; after a failure they are
    // still pending and can be saved again.
    if (outcome)
        items.clear_changes();
    return outcome;
}
