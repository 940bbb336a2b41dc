/*
 * Writes the running menu into the database as the catalogue from which grants are given.
 * read_write_all_menu first makes sure of the module's row in `app`, then deletes the module's
 * rows in `all_menu` and walks globals().menu, which must be set by then, to insert new ones. Each
 * database step passes through succeeds, which rolls back and reports, so the && chains stop at
 * the first failure with one message.
 */
#include "velmora/rights/menu_catalogue.h"

#include "basic/globals.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/menu.h"
#include "velmora/rights/menu_rights.h"

namespace {

constexpr int deepest_level = 3;

/// Whether a step was done. If not, rolls back and tells the operator `what` failed.
bool succeeds(const Outcome& step, const QString& what)
{
    if (step)
        return true;
    sqlca().rollback();
    tell("提示", what + ",可能的原因是:\r\n" + step.error_text);
    return false;
}

Arguments module_values()
{
    return {{"app_code", globals().app_code}, {"app_name", globals().app_name}};
}

// Commits for itself, so a later failure in replace_catalogue leaves the module recorded.
bool record_module()
{
    const QString failed = globals().app_name + "模块失败";
    const RowOutcome count = sqlca().select_row("select count(*) from app where code = :app_code", module_values());
    if (!succeeds(count, "查询" + failed))
        return false;
    // Both 0 rows and 2 or more go on to the deletion and a single insert. Two workstations that
    // both count 0 take turns at the lock, and the second deletes the first one's row before it
    // adds its own.
    if (count.value().integer() == 1)
        return true;
    return succeeds(sqlca().lock("menu catalogue"), "删除" + failed) &&
           succeeds(sqlca().execute("delete from app where code = :app_code", module_values()), "删除" + failed) &&
           succeeds(sqlca().execute("insert into app (code, unitname, name, app_menu_name, flag)"
                                    " values (:app_code, null, :app_name, 'm_velmora_main_menu', '0')",
                                    module_values()),
                    "插入" + failed) &&
           succeeds(sqlca().commit(), "插入" + failed);
}

Outcome insert_item(const MenuItem& item, const QString& parent_id, int position)
{
    return sqlca().execute("insert into all_menu (app_code, userid, menu_name, f_menu_name, menu_text, menu_order)"
                           " values (:app_code, :userid, :item, :parent, :caption, :position)",
                           {{"app_code", globals().app_code},
                            {"userid", globals().gstruserid},
                            {"item", item.id()},
                            {"parent", parent_id},
                            {"caption", item.caption().trimmed()},
                            {"position", position}});
}

// The titles are level 1, and the recursion ends with level 3. An item that is skipped takes
// everything below it along.
bool record_items(const MenuItem& parent, int level)
{
    const bool is_top = level == 1;
    int position = 0;
    for (const auto& item : parent.items()) {
        // Counted before the skip, so positions follow the whole menu: with the second of three
        // items hidden, the others get 1 and 3.
        ++position;
        // A title is left out only when it is invisible; separators and items that need no grant
        // are left out from level 2 on.
        if (!item->is_visible() || (!is_top && (item->is_separator() || is_unrestricted(*item))))
            continue;
        if (!succeeds(insert_item(*item, is_top ? "" : parent.id(), position), "失败" + QString::number(level)))
            return false;
        if (level < deepest_level && !record_items(*item, level + 1))
            return false;
    }
    return true;
}

/// The lock keeps two administrators who log in together from each adding a full set of rows.
bool replace_catalogue()
{
    const QString not_deleted = "删除以前的权限菜单失败";
    return succeeds(sqlca().lock("menu catalogue"), not_deleted) &&
           succeeds(sqlca().execute("delete from all_menu where app_code = :app_code", module_values()), not_deleted) &&
           record_items(*globals().menu, 1) && succeeds(sqlca().commit(), "保存权限菜单失败");
}

} // namespace

bool read_write_all_menu()
{
    return record_module() && replace_catalogue();
}
