#pragma once

#include "velmora/rights/operator_rights_window.h"

/// Grants an operator items of the menu catalogue. He gets them at his next login.
class w_x_singler_qx : public OperatorRightsWindow {
public:
    w_x_singler_qx();

private:
    bool show_grants() override { return x_wf_set_menu(set_userid); }
    GrantSet stored_grants() const override;
    void report_not_erased(const QString& error_text) override;

    /// Fills the tree from the catalogue of all modules. False when that or the operator's grants could not be read.
    [[nodiscard]] bool x_wf_set_menu(const QString& userid);

    GroupBox* gb_4 = add<GroupBox>("gb_4", "用户管理");
    GroupBox* gb_5 = add<GroupBox>("gb_5", "权限管理");
    Button* cb_5 = add<Button>("cb_5", "&A 全选");
    Button* cb_6 = add<Button>("cb_6", "&N 全不选");
    Grid* dw_x_grantmenu = add<Grid>("dw_x_grantmenu", "dw_x_single_app_menu"); // his stored grants; never shown
};
