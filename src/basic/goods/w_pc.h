#pragma once

#include "basic/controls/edits.h"
#include "basic/goods/catering_sheet.h"
#include "basic/goods/goods_tree.h"

struct Ingredient;

/// The make-up of a dish: its goods are picked from the goods tree, or from a list that typing narrows.
class w_pc : public CateringSheet {
public:
    w_pc();

private:
    void arrange();
    void set_up_lines();
    void set_up_pickers();
    void switch_view();
    void choose_dish();
    void list_lines();

    void narrow_goods();
    void search_key(Key pressed);
    /// False when no dish is chosen: the operator is told, and `next_focus` gets the focus.
    bool has_dish(QWidget& next_focus);
    Ingredient listed_goods() const;
    void add_from_search();
    void add_from_list();
    void add_from_tree(TreeHandle handle);
    /// Goes to the line of these goods, which is added if the dish has none.
    void put_on_dish(const Ingredient& goods);

    bool line_is_sound(int row);
    void save();

    CheckBox* cbx_1 = add<CheckBox>("cbx_1", "切换");                   // ticked for the tree, cleared for the list
    u_singleedit* sle_1 = add<u_singleedit>("sle_1");                   // the start of a code, or pinyin initials
    u_mydatawindow* dw_4 = add<u_mydatawindow>("dw_4", "dw_goods");     // hidden; feeds the tree
    u_mydatawindow* dw_2 = add<u_mydatawindow>("dw_2", "dw_cp");        // the chosen dish
    u_mydatawindow* dw_1 = add<u_mydatawindow>("dw_1", "dw_pc_detail"); // its lines
    GroupBox* gb_1 = add<GroupBox>("gb_1");
    GroupBox* gb_2 = add<GroupBox>("gb_2");
    GroupBox* gb_3 = add<GroupBox>("gb_3");
    Tree* tv_1 = add<Tree>("tv_1", goods_tree_pictures());
    u_mydatawindow* dw_3 = add<u_mydatawindow>("dw_3", "dw_pc_goods"); // the goods list

    QString str_dish_code; ///< the chosen dish; empty while there is none
};
