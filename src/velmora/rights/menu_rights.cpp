/*
 * Cuts the running menu down to what the operator was granted. apply_menu_rights restores the
 * menu, makes it the global one and then either records the catalogue or applies grants; the other
 * entry points apply grants from different layouts to that same global menu. Each of them names a
 * layout that register_grant_layouts must have registered before, collects the item names from its
 * rows and switches off what is not among them.
 */
#include "velmora/rights/menu_rights.h"

#include "basic/globals.h"
#include "platform/grid/row_set.h"
#include "platform/ui/menu.h"
#include "velmora/operators/operator_login.h"
#include "velmora/rights/menu_catalogue.h"

#include <QSet>

namespace {

enum class Refusal { hide, grey };

QSet<QString> granted_items(const QString& layout_name)
{
    RowSet grants(layout_name, sqlca());
    const QString userid = globals().gstruserid.trimmed();
    const QString app_code = globals().app_code.trimmed();
    // Values go by position, and the layouts differ in which key stands first: dw_x_set_menu takes
    // app_code and then userid, dw_set_menu the reverse. Layouts keyed by userid alone get the
    // module as a second value.
    const bool module_first = grants.definition().arguments.startsWith("app_code");
    grants.retrieve(module_first ? Row{app_code, userid} : Row{userid, app_code});
    QSet<QString> items;
    for (int row = 1; row <= grants.row_count(); ++row)
        items << grants.text(row, "menu_name").trimmed();
    return items;
}

void restrict_items(const MenuItem& parent, int levels, const QSet<QString>& granted, Refusal refusal)
{
    for (const auto& item : parent.items()) {
        // Passing over an item passes over its children too, which is how everything below an
        // unrestricted item stays as it was.
        if (is_unrestricted(*item) || (refusal == Refusal::hide && item->is_separator()))
            continue;
        if (!granted.contains(item->id())) {
            item->set_enabled(false);
            if (refusal == Refusal::hide)
                item->set_visible(false);
        }
        if (levels > 1)
            restrict_items(*item, levels - 1, granted, refusal);
    }
}

void apply_grants(const QString& layout_name, Refusal refusal)
{
    const QSet<QString> granted = granted_items(layout_name);
    // The titles themselves are not restricted. The 2 counts the levels below them, so a fourth
    // level of the menu would stay untouched.
    for (const auto& group : globals().menu->items())
        restrict_items(*group, 2, granted, refusal);
}

/// The rows of `table` whose `keys` equal the arguments of the same names.
void register_grant_layout(const QString& name, const QString& table, const QStringList& columns,
                           const QStringList& keys)
{
    Layout layout;
    QStringList conditions;
    for (const QString& key : keys)
        conditions << key + " = :" + key;
    // With the keys userid and app_code the condition reads "userid = :userid and app_code =
    // :app_code".
    layout.query = QString("select %1 from %2 where %3 order by menu_name")
                       .arg(columns.join(", "), table, conditions.join(" and "));
    // The order of the keys is the order in which callers must pass the values to retrieve.
    layout.arguments = keys;
    for (const QString& column : columns)
        layout.columns.push_back({column, ColumnType::text()});
    register_layout(name, [layout] { return layout; });
}

} // namespace

void apply_menu_rights(MenuItem& menu)
{
    // Must come first. Restrictions only switch items off, and the catalogue omits invisible ones,
    // so cuts left by an earlier operator would otherwise carry over to the next one or be missing
    // from the catalogue.
    menu.restore();
    // Both branches below work on this pointer, not on the parameter.
    globals().menu = &menu;
    if (globals().gstruserid == super_operator)
        read_write_all_menu();
    else
        x_set_grand_menu();
}

bool is_unrestricted(const MenuItem& item)
{
    return item.id().startsWith('u');
}

void x_set_grand_menu()
{
    apply_grants("dw_x_set_menu", Refusal::hide);
}

void set_x_single_grand_menu()
{
    apply_grants("dw_x_set_single_menu", Refusal::hide);
}

void set_single_grand_menu()
{
    apply_grants("dw_set_single_menu", Refusal::hide);
}

void set_grand_menu()
{
    apply_grants("dw_set_menu", Refusal::grey);
}

void register_grant_layouts()
{
    register_grant_layout("dw_x_set_menu", "x_set_menu",
                          {"app_code", "userid", "menu_name", "menu_text", "sys_righted", "app_menu_name"},
                          {"app_code", "userid"});
    for (const char* name : {"dw_x_set_single_menu", "dw_x_single_app_menu"}) {
        register_grant_layout(name, "x_single_app_menu",
                              {"userid", "menu_name", "app_menu_name", "sys_righted", "menu_text"}, {"userid"});
    }
    register_grant_layout("dw_single_app_menu", "single_app_menu", {"userid", "menu_name", "app_menu_name"},
                          {"userid"});
    register_grant_layout("dw_qxz_menu", "qxz_menu", {"group_id", "app_code", "menu_name", "menu_text"},
                          {"group_id", "app_code"});
    register_grant_layout("dw_set_single_menu", "single_app_menu",
                          {"userid", "menu_name", "app_menu_name", "sys_righted"}, {"userid"});
    register_grant_layout("dw_set_menu", "set_menu",
                          {"userid", "user_name", "app_code", "app_name", "app_menu", "menu_name", "sys_righted"},
                          {"userid", "app_code"});
}
