#pragma once

#include "basic/controls/buttons.h"
#include "basic/controls/u_mydatawindow.h"
#include "basic/windows/w_center_small.h"
#include "velmora/rights/grant_tree.h"

/// The modules of the suite.
Layout d_qxz_menu_app_list();

/// The parameter that opens the editor for the first rights group.
Message first_rights_group();

/// Grants a rights group items of the menu catalogue, one module at a time. Its parameter is the group's id.
class w_qxz_menu : public w_center_small {
public:
    w_qxz_menu();

    /// With the direction "down", gives the item's children `mark`; with any other, its parent follows its children.
    void wf_down(TreeHandle handle, const QString& direction, GrantTree::Mark mark);

private:
    void open_group();
    void show_module(int row);
    void save_grants();

    QString str_qxz_group;     ///< the group's id
    QString str_group_name;    ///< its name
    QString app_code;          ///< the module that the tree shows
    bool m_is_partial = false; ///< a read failed, so saving the tree would erase grants

    GroupBox* gb_1 = add<GroupBox>("gb_1", "模块");
    u_mydatawindow* dw_1 = add<u_mydatawindow>("dw_1", "d_qxz_menu_app_list"); // the modules
    GroupBox* gb_2 = add<GroupBox>("gb_2");                                    // names the group and the module
    GrantTree* tv_1 = add<GrantTree>("tv_1");
    RadioButton* rb_1 = add<RadioButton>("rb_1", "全选");
    RadioButton* rb_2 = add<RadioButton>("rb_2", "全不选");
    u_mybutton* cb_1 = add<u_mybutton>("cb_1", "&O 确定");
    u_myclosebutton* cb_close = add<u_myclosebutton>("cb_close");
    Grid* dw_qxz_menu = add<Grid>("dw_qxz_menu", "dw_qxz_menu"); // the stored grants; never shown
};
