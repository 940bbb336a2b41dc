#pragma once

#include "basic/templates/w_find_base.h"

/// Finds a dish, and answers its code.
class w_find_pc_cp : public w_find_base {
public:
    w_find_pc_cp()
    {
        istrcol = "dish_dish_code";
        dw_1->set_layout("dw_pc_cp_find_list");
        dw_2->set_layout("dw_pc_cp_find");
        dw_2->setMinimumHeight(dw_2->definition().height(Band::detail) + 6);
        dw_1->lng_select = dw_2->lng_select = u_mydatawindow::Selection::none;
        // The longest dish and category names show whole where the screen has the room.
        prefer_width(*dw_2, dw_2->whole_width());
        prefer_width(*dw_1, dw_1->whole_width());
    }
};
