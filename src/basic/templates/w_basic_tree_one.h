#pragma once

#include "basic/controls/n_tree.h"
#include "basic/templates/entry_sheet.h"

/// The template of a sheet with a tree of items beside an editable list.
class w_basic_tree_one : public EntrySheet {
public:
    w_basic_tree_one();

    // Hooks in which a descendant fills `tv_1`: the whole of it, and the items under one parent.
    virtual int re_init() { return 1; }
    virtual int add_tr(RowSet& /*strdw*/, const QString& /*str_father*/, TreeHandle /*parent*/) { return 1; }

protected:
    TreeHandle lng_handle = 0; ///< for a descendant to remember an item

    n_tree* tv_2 = add<n_tree>("tv_2", QStringList{"Fire1.bmp"}); // loads itself from dw_3; lies under the list
    u_mydatawindow* dw_1 = add<u_mydatawindow>("dw_1");           // the list
    GroupBox* gb_1 = add<GroupBox>("gb_1");
    u_mydatawindow* dw_3 = add<u_mydatawindow>("dw_3"); // hidden: `goods_iden`, `f_goods_iden` and `goods_name`
    Tree* tv_1 = add<Tree>("tv_1", QStringList{"Fire1.bmp", "yes.bmp"});
    GroupBox* gb_2 = add<GroupBox>("gb_2");

private:
    void load_covered_tree();
};
