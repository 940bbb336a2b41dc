#pragma once

#include "basic/controls/buttons.h"
#include "basic/controls/n_horizontal.h"
#include "basic/controls/n_tree.h"
#include "basic/controls/u_mydatawindow.h"
#include "basic/windows/w_center.h"

enum class CodeFault;

/// The price list: a tree of fee codes, and beside it the items under the clicked one, to be edited.
class w_velmora_dictionary : public w_center {
public:
    w_velmora_dictionary();

    void wf_resizepanel() override;
    /// Puts the rows under the code `father`, with all their descendants, below a tree item.
    void add_tr(const RowSet& items, const QString& father, TreeHandle handle);
    /// Reads the tree anew, which leaves no item chosen.
    void re_init();

private:
    void arrange();
    void set_up_splitter();
    /// The widest that the tree may be: the list gives up the room that it prefers, down to its name and 拼音码, and
    /// scrolls across for the rest.
    int widest_tree();
    /// Gives the tree the width that shows its labels whole, where the list leaves it the room, until the cashier
    /// drags the bar.
    void widen_tree_to_its_labels();
    void set_up_list();
    /// Whether the rebuilt tree's root is the chosen item, or none is.
    enum class TreeChoice { root, none };
    void fill_tree(const QString& root_label, TreeChoice choice);
    void choose_node(TreeHandle handle);
    /// The code of the chosen tree item, empty for the root; nothing while none is chosen.
    std::optional<QString> chosen_code() const;
    void list_children();

    void add_item();
    void delete_item(const Hit& hit);
    void save_items();
    bool codes_are_sound(const QString& parent_code);
    void report(CodeFault fault, int row, const QString& parent_code);
    void cancel_edits();

    Button* cb_2 = add<Button>("cb_2", "&E 关闭"); // asks before edits are lost
    Label* st_2 = add<Label>("st_2", "字典编码请勿频繁更改!");
    Label* st_1 = add<Label>("st_1", "提示：基础数据请勿随便删除! 同时数据保存的最多层次为5层");
    n_horizontal* st_vertical = add<n_horizontal>("st_vertical"); // the bar between tree and list
    u_mybutton* cb_1 = add<u_mybutton>("cb_1", "&P 打印");
    u_myclosebutton* cb_close = add<u_myclosebutton>("cb_close"); // hidden; pressed by Esc
    u_mybutton* cb_3 = add<u_mybutton>("cb_3", "&S 保存");
    u_mybutton* cb_4 = add<u_mybutton>("cb_4", "&D 增加");
    u_mybutton* cb_5 = add<u_mybutton>("cb_5", "&C 取消");
    u_mydatawindow* dw_3 = add<u_mydatawindow>("dw_3", "dw_velmora_fy_dictionary"); // hidden; feeds the tree
    Tree* tv_1 = add<Tree>("tv_1", QStringList{"small.jpg", "yes.bmp"});
    GroupBox* gb_2 = add<GroupBox>("gb_2", "夜总会字典");
    u_mydatawindow* dw_1 = add<u_mydatawindow>("dw_1", "dw_velmora_fy_dictionary_list"); // the chosen code's items
    GroupBox* gb_1 = add<GroupBox>("gb_1", " "); // the blank caption keeps it level with gb_2
    n_tree* tv_2 = add<n_tree>("tv_2");          // hidden and empty

    TreeHandle lng_handle = 0;       ///< the chosen tree item: the root at the opening, then the one last clicked
    bool d_yn = false;               ///< a row was deleted since the last save
    int m_tree_width = 230;          ///< of the tree's frame, in pixels: at least this until the bar is dragged
    bool m_is_split_by_hand = false; ///< the cashier dragged the bar, and the tree keeps the width it was given
};
