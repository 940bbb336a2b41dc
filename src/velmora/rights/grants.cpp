/*
 * Replaces the stored menu grants of one holder within a single transaction. Three functions build
 * a GrantSet, which carries the SQL for its table and the values that name the holder;
 * replace_grants runs it through write_grants and rolls back if a step fails. New grants are not
 * compared with the old ones: the old are deleted and the given ones inserted.
 */
#include "velmora/rights/grants.h"

namespace {

/// Grants are kept under the trimmed id, which may stand for an account whose id has blanks around it.
const QString operator_count = "select count(*) from user_password where trim(userid) = :userid";

// Stops at the first failed step and leaves the rollback to replace_grants. An empty `grants` is
// valid: the old ones are deleted, nothing is inserted, and that is committed.
std::optional<GrantFailure> write_grants(Connection& connection, const GrantSet& set, const std::vector<Grant>& grants)
{
    using Step = GrantFailure::Step;
    // Without the lock, two saves at the same moment would leave the grants of both, and a save beside the deletion
    // of their holder would leave grants that nobody holds.
    Outcome erased = connection.lock(grants_lock);
    if (erased && !set.count_holders.isEmpty()) {
        const RowOutcome holders = connection.select_row(set.count_holders, set.holder);
        // A failed query and a count of 0 both end here, before anything is deleted. A count above
        // 1 passes, as ids that differ only in the blanks around them are counted together.
        if (!holders || holders.value().integer() == 0)
            return GrantFailure{Step::holder, holders.error_text};
    }
    if (erased)
        erased = connection.execute(set.erase, set.holder);
    // A lock that was not obtained is reported as Step::erase too, since `erased` still holds its
    // outcome and the deletion was skipped.
    if (!erased)
        return GrantFailure{Step::erase, erased.error_text};
    for (const Grant& grant : grants) {
        // A fresh copy for each grant; a shared one would carry the menu_name of the grants before
        // it as well.
        Arguments values = set.holder;
        values.insert(values.end(), {{"menu_name", grant.menu_name}, {"menu_text", grant.menu_text}});
        if (const Outcome inserted = connection.execute(set.insert, values); !inserted)
            return GrantFailure{Step::insert, inserted.error_text, grant.level};
    }
    if (const Outcome committed = connection.commit(); !committed)
        return GrantFailure{Step::commit, committed.error_text};
    return std::nullopt;
}

} // namespace

GrantSet catalogue_grants(const QString& operator_id, const QString& main_menu, const QString& grantor)
{
    return {"delete from x_single_app_menu where userid = :userid",
            "insert into x_single_app_menu (userid, menu_name, app_menu_name, sys_righted, menu_text)"
            " values (:userid, :menu_name, :main_menu, :grantor, :menu_text)",
            {{"userid", operator_id}, {"main_menu", main_menu}, {"grantor", grantor}},
            operator_count};
}

GrantSet running_menu_grants(const QString& operator_id, const QString& main_menu, const QString& grantor)
{
    return {"delete from single_app_menu where userid = :userid",
            "insert into single_app_menu (userid, menu_name, app_menu_name, sys_righted)"
            " values (:userid, :menu_name, :main_menu, :grantor)",
            {{"userid", operator_id}, {"main_menu", main_menu}, {"grantor", grantor}},
            operator_count};
}

GrantSet group_grants(const QString& group_id, const QString& app_code)
{
    // With no count_holders, write_grants skips the look-up. Both keys stand in the deletion, so
    // the group's grants for other modules stay.
    return {"delete from qxz_menu where group_id = :group_id and app_code = :app_code",
            "insert into qxz_menu (group_id, app_code, menu_name, menu_text)"
            " values (:group_id, :app_code, :menu_name, :menu_text)",
            {{"group_id", group_id}, {"app_code", app_code}}};
}

std::optional<GrantFailure> replace_grants(Connection& connection, const GrantSet& set,
                                           const std::vector<Grant>& grants)
{
    std::optional<GrantFailure> failure = write_grants(connection, set, grants);
    if (failure)
        connection.rollback();
    return failure;
}
