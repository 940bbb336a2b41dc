#pragma once

#include "basic/controls/buttons.h"
#include "basic/windows/w_center.h"
#include "velmora/operators/operator_list.h"
#include "velmora/rights/grant_tree.h"

/// What the two editors of an operator's rights share: the operator list with its commands, the tree, and saving.
/// A descendant arranges the controls, and says where the tree comes from and where the grants go.
class OperatorRightsWindow : public w_center {
protected:
    OperatorRightsWindow();

    /// Reads the grants of `set_userid` and fills the tree. False when something could not be read.
    [[nodiscard]] virtual bool show_grants() = 0;
    virtual GrantSet stored_grants() const = 0;
    /// Says that the former grants could not be deleted.
    virtual void report_not_erased(const QString& error_text) = 0;

    /// Fills the tree from the running menu. False when the operator's grants from it could not be read.
    [[nodiscard]] bool wf_grant_menu(const QString& userid);

    QString set_userid; ///< the operator whose grants the tree shows

    OperatorList* dw_1 = add<OperatorList>("dw_1");
    GrantTree* tv_1 = add<GrantTree>("tv_1");
    GroupBox* gb_1 = add<GroupBox>("gb_1");           // around the list
    GroupBox* gb_2 = add<GroupBox>("gb_2");           // around the tree
    GroupBox* gb_3 = add<GroupBox>("gb_3", "提示："); // holds the three notes
    u_mybutton* cb_1 = add<u_mybutton>("cb_1", "&Q 取消密码");
    u_mybutton* cb_2 = add<u_mybutton>("cb_2", "&S 保存");
    u_mybutton* cb_3 = add<u_mybutton>("cb_3", "&A 增加用户");
    u_mybutton* cb_4 = add<u_mybutton>("cb_4", "&D 删除用户");
    u_myclosebutton* cb_close = add<u_myclosebutton>("cb_close");

private:
    void fill_boxes();
    void load_operator(int row);
    void toggle_item(TreeHandle handle);
    void save_grants();
    void add_account();
    void delete_account();
    void reset_password();
    /// Reads the list again and leaves the tree empty, with nothing to save.
    void refresh_operators();

    Label* st_3 = add<Label>("st_3", "1.如果用户表为空请先设置库房，再增加用户,");
    Label* st_1 = add<Label>("st_1", "2.如果要删除某操作员，请先双击改操作员记录,");
    Label* st_2 = add<Label>("st_2", "3.如要取消某操作员密码，请先选中操作员.");
    /// The operator's grants from the running menu; never shown.
    u_mydatawindow* dw_grantmenu = add<u_mydatawindow>("dw_grantmenu", "dw_single_app_menu");
};
