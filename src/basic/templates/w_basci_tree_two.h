#pragma once

#include "basic/controls/edits.h"
#include "basic/templates/entry_sheet.h"
#include "platform/ui/tree.h"

/// The template of a sheet on which goods are picked from their tree into a list.
class w_basci_tree_two : public EntrySheet {
public:
    w_basci_tree_two();

    /// Reads the goods again and builds the tree anew. The tree is empty until a descendant calls this.
    void re_init();
    /// Puts the goods whose parent is `str_father` under `parent`, with all below them. False when there are none.
    bool add_tr(const RowSet& strdw, const QString& str_father, TreeHandle parent);

protected:
    // For a descendant to remember an item, and the dish being made up.
    TreeHandle lng_handle = 0;
    QString str_dish_code;

    CheckBox* cbx_1 = add<CheckBox>("cbx_1", "切换");
    u_singleedit* sle_1 = add<u_singleedit>("sle_1");   // the search text; hidden at first
    u_mydatawindow* dw_4 = add<u_mydatawindow>("dw_4"); // hidden: `goods_iden`, `f_goods_iden` and `goods_name`
    u_mydatawindow* dw_2 = add<u_mydatawindow>("dw_2"); // the form at the top
    u_mydatawindow* dw_1 = add<u_mydatawindow>("dw_1"); // the picked goods
    GroupBox* gb_1 = add<GroupBox>("gb_1");
    GroupBox* gb_3 = add<GroupBox>("gb_3");
    u_mydatawindow* dw_3 = add<u_mydatawindow>("dw_3"); // the goods as a list; lies under the tree
    GroupBox* gb_2 = add<GroupBox>("gb_2");
    Tree* tv_1 = add<Tree>("tv_1");
};
