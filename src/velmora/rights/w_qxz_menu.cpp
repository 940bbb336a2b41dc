/*
 * Edits the catalogue grants of one rights group, module by module. open_group takes the group's
 * id from the global message and fills the module list; a row that becomes current, or is
 * double-clicked, goes to show_module, which reads the stored grants and builds the tree.
 * save_grants replaces the grants of that group for that module, but refuses while m_is_partial is
 * set.
 */
#include "velmora/rights/w_qxz_menu.h"

#include "basic/globals.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"

Layout d_qxz_menu_app_list()
{
    Layout layout;
    layout.query = "select code, name from app order by code nulls first, name nulls first";
    layout.columns = {{"code", ColumnType::text(10)}, {"name", ColumnType::text(30)}};
    layout.add_columns({{"代码", 50, field("code")}, {"名称", 150, field("name")}});
    return layout;
}

Message first_rights_group()
{
    return {sqlca().select_row("select min(group_id) from qxz_group").value().text()};
}

w_qxz_menu::w_qxz_menu()
{
    setWindowTitle("赋权组");
    resize(680, 560);
    dw_qxz_menu->hide();
    dw_qxz_menu->set_connection(sqlca());
    prefer_width(*dw_1, dw_1->whole_width()); // the module names whole, where the screen has the room
    setLayout(down(
        {grow(across({holding(gb_1, dw_1), grow(holding(gb_2, tv_1))})), across({gap(), rb_1, rb_2, cb_1, cb_close})}));
    set_tab_order({dw_1, tv_1, rb_1, rb_2, cb_1, cb_close});

    open += [this] { open_group(); };
    dw_1->rowfocuschanged += [this](int row) { show_module(row); };
    dw_1->doubleclicked += [this](const Hit& hit) { show_module(hit.row); };
    tv_1->clicked += [this](TreeHandle handle) { tv_1->toggle(handle); };
    rb_1->clicked += [this] { tv_1->mark_all(GrantTree::granted); };
    rb_2->clicked += [this] { tv_1->mark_all(GrantTree::refused); };
    cb_1->clicked += [this] { save_grants(); };
    on_escape([this] { close(); });
}

void w_qxz_menu::wf_down(TreeHandle handle, const QString& direction, GrantTree::Mark mark)
{
    if (direction == "down")
        tv_1->mark_children(handle, mark);
    else
        tv_1->follow_children(tv_1->parent_of(handle));
}

void w_qxz_menu::open_group()
{
    // Needed before dw_1 is read, since a row that becomes current makes show_module query by this
    // id.
    str_qxz_group = globals().message.text;
    str_group_name = sqlca()
                         .select_row("select group_name from qxz_group where group_id = :id", {{"id", str_qxz_group}})
                         .value()
                         .text();
    // Without a module list there is no tree to save; the flag stands until show_module has read a
    // module in full.
    if (dw_1->retrieve() < 0)
        m_is_partial = true;
}

void w_qxz_menu::show_module(int row)
{
    // Lets a double click on the current row load it again, which drops changes not yet saved.
    if (row < 1 || row != dw_1->current_row())
        return;
    dw_1->select_only(row);
    app_code = dw_1->text(row, "code");
    const bool was_read = dw_qxz_menu->retrieve({str_qxz_group, app_code}) >= 0;
    // show_catalogue ticks items by the rows read just above, so that order matters. The flag is
    // set anew for each module, so a failed read does not block saving the next one.
    m_is_partial = !tv_1->show_catalogue(sqlca(), app_code, *dw_qxz_menu) || !was_read;
    // Qt takes a single & in a group box title as a shortcut mark, so a name such as A&B is passed
    // as A&&B.
    gb_2->setTitle(QString("权限组：%1->%2").arg(str_group_name, dw_1->text(row, "name")).replace("&", "&&"));
}

void w_qxz_menu::save_grants()
{
    if (m_is_partial)
        return tell("提示", "用户授权失败!");
    const auto failure = replace_grants(sqlca(), group_grants(str_qxz_group, app_code), tv_1->grants());
    if (failure && failure->step == GrantFailure::Step::erase)
        return tell("提示", "删除权限授权数据失败!");
    if (failure && failure->step == GrantFailure::Step::insert)
        return tell("提示", QString("保存失败%1!").arg(failure->level) + failure->error_text);
    // Only a failed commit is left to report here, as group_grants has no holder looked up.
    tell("提示", failure ? "用户授权失败!" : " 用户授权成功!");
    dw_1->setFocus();
}
