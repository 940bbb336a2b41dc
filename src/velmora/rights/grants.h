#pragma once

#include "platform/database/connection.h"

/// The key under which grants are replaced, and their holders deleted, one transaction at a time.
inline const QString grants_lock = "grants";

/// The right to one menu item.
struct Grant {
    QString menu_name;
    QString menu_text;
    int level = 0; ///< of its item in the tree, for the message about a failure
};

/// The stored grants of one holder, which are only ever replaced as a whole.
struct GrantSet {
    QString erase;    ///< the statement that deletes them all
    QString insert;   ///< and the one that stores `:menu_name` with `:menu_text`
    Arguments holder; ///< the other values of all three
    /// Counts the holders that the grants belong to, so that none are stored for one who is gone; empty for none.
    QString count_holders;
};

/// An operator's grants from the catalogue: the ones applied at login.
GrantSet catalogue_grants(const QString& operator_id, const QString& main_menu, const QString& grantor);
/// An operator's grants from the running menu.
GrantSet running_menu_grants(const QString& operator_id, const QString& main_menu, const QString& grantor);
/// A rights group's grants for one module.
GrantSet group_grants(const QString& group_id, const QString& app_code);

struct GrantFailure {
    enum class Step { holder, erase, insert, commit }; ///< holder: he is gone, or could not be looked up

    Step step = Step::erase;
    QString error_text;
    int level = 0; ///< of the grant that was not inserted
};

/// Replaces the set by `grants` and commits; or changes nothing and answers what failed.
[[nodiscard]] std::optional<GrantFailure> replace_grants(Connection& connection, const GrantSet& set,
                                                         const std::vector<Grant>& grants);
