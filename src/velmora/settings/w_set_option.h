#pragma once

#include "basic/controls/buttons.h"
#include "basic/controls/edits.h"
#include "basic/windows/w_center_small.h"
#include "velmora/settings/options.h"

/// The suite's options, page by page. This module shows the first three pages only.
class w_set_option : public w_center_small {
public:
    w_set_option();

private:
    void arrange_pages();
    void load();
    void load_required_fields();
    void move_on_selection(ListBox* from, ListBox* to);

    /// Stores the options of the page in front, or reads them again when they could not be read; false then.
    bool apply();
    void apply_discounts();
    void apply_stay_days();
    void apply_delete_option();
    bool apply_required_fields();
    static bool store(const std::vector<OptionChange>& changes, const QString& success);

    Tabs* tab_1 = add<Tabs>("tab_1");
    u_editmask* em_2 = add<u_editmask>("em_2", "###,###.00"); ///< discount of a single guest
    u_editmask* em_3 = add<u_editmask>("em_3", "###,###.00"); ///< and of a group
    u_editmask* em_4 = add<u_editmask>("em_4");               ///< days of a new stay
    CheckBox* cbx_4 = add<CheckBox>("cbx_4", "基础数据是否可删除");
    DropDownList* ddlb_1 = add<DropDownList>("ddlb_1"); ///< the kind of stock movement
    ListBox* lb_2 = add<ListBox>("lb_2");               ///< its optional fields
    ListBox* lb_3 = add<ListBox>("lb_3");               ///< its required ones
    MaskEdit* em_1 = add<MaskEdit>("em_1");             ///< characters of a goods code that name its category
    CheckBox* cbx_1 = add<CheckBox>("cbx_1", "多笔");
    CheckBox* cbx_2 = add<CheckBox>("cbx_2", "打开库存报警");
    CheckBox* cbx_3 = add<CheckBox>("cbx_3", "打开票据报警");
    u_mybutton* cb_1 = add<u_mybutton>("cb_1", "确定");
    u_myclosebutton* cb_2 = add<u_myclosebutton>("cb_2", "取消");
    u_mybutton* cb_3 = add<u_mybutton>("cb_3", "应用&A");

    bool m_options_read = false;         ///< all that the pages other than the required fields show
    bool m_required_fields_read = false; ///< those of the chosen movement
};
