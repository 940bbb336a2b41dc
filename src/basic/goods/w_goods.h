#pragma once

#include "basic/goods/catering_sheet.h"
#include "basic/goods/goods_tree.h"

/// The goods catalogue: a tree of codes, and beside it the goods under the clicked one, to be edited.
class w_goods : public CateringSheet {
public:
    w_goods();

    /// Reads the tree anew. The chosen code stays chosen if it is still there.
    void re_init();

private:
    void set_up_list();
    void choose_item(TreeHandle handle);
    /// The code of the chosen tree item, empty for the root; nothing while none is chosen.
    std::optional<QString> chosen_code() const;
    void list_children();

    void add_goods();
    void delete_goods();
    void save();

    u_mydatawindow* dw_1 = add<u_mydatawindow>("dw_1", "dw_goods_input"); // the goods under the chosen code
    u_mydatawindow* dw_3 = add<u_mydatawindow>("dw_3", "dw_goods");       // hidden; feeds the tree
    Tree* tv_1 = add<Tree>("tv_1", goods_tree_pictures());
    GroupBox* gb_1 = add<GroupBox>("gb_1");
    GroupBox* gb_2 = add<GroupBox>("gb_2");

    TreeHandle lng_handle = 0; ///< the tree item that was last clicked
};
