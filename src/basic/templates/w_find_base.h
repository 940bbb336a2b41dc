#pragma once

#include "basic/controls/buttons.h"
#include "basic/controls/u_mydatawindow.h"
#include "basic/windows/w_center_small.h"

/// The ancestor of the dialogs that find one row: what is typed into the conditions narrows the list.
/// It leaves the chosen row's `istrcol` in the message object's text, or "*" when no row was chosen.
///
/// A descendant gives both grids their layouts. Each condition column bears the name of the list column it narrows.
class w_find_base : public w_center_small {
public:
    w_find_base();

protected:
    QString istrcol; ///< the list column whose value is handed back

    u_mybutton* cb_1 = add<u_mybutton>("cb_1", "&O 确定");
    u_mybutton* cb_2 = add<u_mybutton>("cb_2", "&R 刷新");
    u_mybutton* cb_3 = add<u_mybutton>("cb_3", "&E 退出");
    GroupBox* gb_2 = add<GroupBox>("gb_2");
    GroupBox* gb_1 = add<GroupBox>("gb_1", "查找条件");
    u_mydatawindow* dw_1 = add<u_mydatawindow>("dw_1"); // the list
    u_mydatawindow* dw_2 = add<u_mydatawindow>("dw_2"); // the one row of conditions
    Label* st_1 = add<Label>("st_1", "请使用鼠标选取");

private:
    void start_afresh();
    void narrow_list();
    void choose_current_row();

    bool blnpd = false; ///< a row has been chosen
};
