#pragma once

#include "basic/controls/edits.h"
#include "basic/controls/list_keys.h"
#include "basic/controls/u_mydatawindow.h"
#include "platform/ui/tree.h"

/// The valid fee items with their units.
Layout dw_velmora_fy_list();
/// The valid fee items as they are stored.
Layout dw_velmora_fy_list_display();

/// The fee dictionary as a tree, or as a list that a typed code or pinyin prefix narrows.
class FeePicker : public Composite {
public:
    enum class Route { entry, list, tree };
    struct Fee {
        QString code;
        QString name;
    };

    FeePicker();

    Event<Route> picked{this, "picked"}; ///< by Enter in the entry, or by a double click

    /// Reads the dictionary again and builds the tree anew under a root of this label, which it answers.
    TreeHandle fill_tree(const QString& root_label);
    QString tree_caption = "费用树"; ///< of the page, whenever the switch goes to the tree

    /// The list's current row, or the tree item that was clicked last.
    std::optional<Fee> fee(Route route) const;

    CheckBox* cbx_1 = add<CheckBox>("cbx_1", "切换");                         ///< ticked for the tree
    u_singleedit* sle_3 = add<u_singleedit>("sle_3");                         ///< code or pinyin prefix
    u_mydatawindow* dw_4 = add<u_mydatawindow>("dw_4", "dw_velmora_fy_list"); ///< the list
    Tree* tv_3 = add<Tree>("tv_3", QStringList{"Fire1.bmp", "yes.bmp"});      ///< the tree

private:
    void set_up_list();
    void mark(TreeHandle clicked);
    void show_chosen_view();
    void narrow_list();
    void use_key_of_entry(Key key);

    Tabs* tab_1 = add<Tabs>("tab_1");
    GroupBox* gb_2 = add<GroupBox>("gb_2");
    u_mydatawindow* dw_3 = add<u_mydatawindow>("dw_3", "dw_velmora_fy_list_display"); ///< the tree's rows, hidden
    TreeHandle lng_handle = 0; ///< the tree item that was clicked last
};
