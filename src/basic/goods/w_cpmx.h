#pragma once

#include "basic/goods/catering_sheet.h"

/// The dishes, edited one category at a time.
class w_cpmx : public CateringSheet {
public:
    w_cpmx();

private:
    void list_categories();
    /// The code of the current category; nothing when there are no categories.
    std::optional<QString> category() const;
    void list_dishes();
    void add_dish();
    void save();

    u_mydatawindow* dw_1 = add<u_mydatawindow>("dw_1", "dw_mx_cpmx"); // the dishes of the current category
    GroupBox* gb_1 = add<GroupBox>("gb_1", "菜品明细");
    GroupBox* gb_2 = add<GroupBox>("gb_2", "菜品类别");
    u_mydatawindow* dw_2 = add<u_mydatawindow>("dw_2", "dw_mx_cplb_list"); // the categories
};
