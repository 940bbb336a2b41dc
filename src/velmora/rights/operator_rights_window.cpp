/*
 * Runs the common part of the two rights editors: choosing an operator loads his grants into the
 * tree, clicks change the tree, and saving writes the tree back as a whole. load_operator sets
 * set_userid and calls the descendant's show_grants, whose answer decides whether saving is
 * enabled; save_grants asks stored_grants where the result belongs. Adding or deleting an account
 * can end in refresh_operators, which empties the tree until a row is loaded again.
 */
#include "velmora/rights/operator_rights_window.h"

#include "basic/globals.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/windows.h"
#include "velmora/operators/operator_accounts.h"

namespace {

bool confirm(const QString& question)
{
    return show_box({"提示", question, MessageBox::Icon::question, MessageBox::Buttons::ok_cancel}) == 1;
}

/// Refuses to delete the two operators whom the program needs, and asks twice about any other.
bool may_delete(const QString& id)
{
    if (id == globals().gstruserid.trimmed())
        tell("提示", QString(R"(不能删除当前操作员"%1")").arg(id));
    else if (id == super_operator)
        tell("提示", QString(R"(不能超级操作员"%1")").arg(id));
    else
        return confirm("是否删除" + id + "操作员?") && confirm("确认是否真的要删除" + id + "操作员?");
    return false;
}

} // namespace

OperatorRightsWindow::OperatorRightsWindow()
{
    setWindowTitle("权限设置");
    resize(900, 560);
    fill_boxes();
    dw_grantmenu->hide();
    cb_2->setEnabled(false);
    cb_4->setEnabled(false);

    open += [this] {
        // Waits for `open` because show_grants is pure virtual and has no override yet while this
        // constructor runs. The handler is attached after the first load, so earlier row changes
        // load nothing.
        load_operator(dw_1->current_row());
        dw_1->rowfocuschanged += [this](int row) { load_operator(row); };
    };
    dw_1->clicked += [this](const Hit& hit) {
        // Loading the current row again rebuilds the tree, so changes not yet saved are dropped.
        if (hit.row == dw_1->current_row()) // any other row is loaded as it becomes current
            load_operator(hit.row);
    };
    tv_1->clicked += [this](TreeHandle handle) { toggle_item(handle); };
    cb_1->clicked += [this] { reset_password(); };
    cb_2->clicked += [this] { save_grants(); };
    cb_3->clicked += [this] { add_account(); };
    cb_4->clicked += [this] { delete_account(); };
    on_escape([this] { close(); });
}

void OperatorRightsWindow::fill_boxes()
{
    holding(gb_1, dw_1);
    // The operators' names show whole where the screen has the room; where it has not, the list gives way, no
    // narrower than it always was.
    prefer_width(*dw_1, dw_1->whole_width(), 418);
    holding(gb_2, tv_1);
    holding(gb_3, down({st_3, st_1, st_2}))->layout()->setSpacing(2);
}

bool OperatorRightsWindow::wf_grant_menu(const QString& userid)
{
    const bool was_read = dw_grantmenu->retrieve({userid}) >= 0;
    // The tree is filled even after a failed read; the false answer then keeps cb_2 disabled.
    tv_1->show_menu(*globals().menu, *dw_grantmenu);
    return was_read;
}

void OperatorRightsWindow::load_operator(int row)
{
    if (row < 1)
        return;
    dw_1->select_only(row);
    // Trimmed because grants are stored, and their holder counted, under the trimmed id.
    set_userid = dw_1->text(row, "userid").trimmed();
    cb_4->setEnabled(true);
    // Saving a tree that lacks the stored grants would erase them.
    cb_2->setEnabled(show_grants());
}

void OperatorRightsWindow::toggle_item(TreeHandle handle)
{
    if (set_userid == super_operator || set_userid == super_operator.toUpper())
        return tell("提示", QString(R"(不能对超级操作员"%1"赋权)").arg(set_userid));
    tv_1->toggle(handle);
}

void OperatorRightsWindow::save_grants()
{
    constexpr int deepest_reported_level = 3;
    const std::optional<GrantFailure> failure = replace_grants(sqlca(), stored_grants(), tv_1->grants());
    if (failure && failure->step == GrantFailure::Step::erase)
        return report_not_erased(failure->error_text);
    // The reported level is capped: a grant of level 4 is shown as 3.
    if (failure && failure->step == GrantFailure::Step::insert)
        return tell("提示", QString("保存失败%1!").arg(std::min(failure->level, deepest_reported_level)));
    // A failed commit, and an operator whom another workstation has deleted, store nothing alike.
    tell("提示", failure ? "用户授权失败!" : " 用户授权成功!");
    dw_1->setFocus();
    dw_1->scroll_to_row(dw_1->current_row());
}

void OperatorRightsWindow::add_account()
{
    open_window("w_m_5_5_add_user_add_kf");
    if (globals().message.text == "yes")
        refresh_operators();
}

void OperatorRightsWindow::delete_account()
{
    const int row = dw_1->next_selected_row();
    const QString id = dw_1->text(row, "userid");
    if (row < 1 || !may_delete(id.trimmed()))
        return;
    // The id goes on as the list gives it; the trimmed one serves only the questions in
    // may_delete.
    const OperatorDeletion deletion = delete_operator(sqlca(), id);
    if (deletion == OperatorDeletion::grants_failed)
        return tell("提示", "删除所有授权数据失败!");
    tell("提示", deletion == OperatorDeletion::done ? "删除该操作员成功!" : "删除该操作员失败!");
    // grants_failed has returned above. Of the other results, only account_failed leaves the list
    // and the tree as they are.
    if (deletion != OperatorDeletion::account_failed)
        refresh_operators();
}

void OperatorRightsWindow::reset_password()
{
    const int row = dw_1->next_selected_row();
    if (row < 1)
        return;
    const QString id = dw_1->text(row, "userid");
    const Outcome reset = change_password(sqlca(), id, dw_1->default_password());
    // There are three cases: done, failed with an error text, and neither, which is taken to mean
    // that the operator no longer exists.
    if (reset)
        tell("提示", "设置成功");
    else
        tell("提示信息", reset.failed() ? reset.error_text : QString(R"(操作员"%1"已被删除)").arg(id));
}

void OperatorRightsWindow::refresh_operators()
{
    // The list is read first: a row that becomes current meanwhile is loaded, which fills the tree
    // and can enable cb_2, and the next two lines undo that. set_userid keeps its value, so saving
    // the empty tree would erase that operator's grants.
    dw_1->retrieve();
    tv_1->remove_all();
    cb_2->setEnabled(false);
}
