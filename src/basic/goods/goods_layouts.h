#pragma once

#include "platform/grid/layout.h"

/// The whole catalogue, which the goods trees are built from.
Layout dw_goods();
/// The editable goods under one code, which is the argument.
Layout dw_goods_input();
/// The whole catalogue as a list to pick from.
Layout dw_pc_goods();
/// The categories that still stand in the make-up of a dish.
Layout dw_pc_del_is_mx();

/// The editable dish categories.
Layout dw_cplb();
/// The dish categories as a list to pick from.
Layout dw_mx_cplb_list();
/// The editable dishes of one category, whose code is the argument.
Layout dw_mx_cpmx();
/// One dish, whose code is the argument.
Layout dw_cp();
/// The editable make-up of one dish, whose code is the argument.
Layout dw_pc_detail();
/// The dish finder's conditions, and its list of all dishes.
Layout dw_pc_cp_find();
Layout dw_pc_cp_find_list();

/// The editable shifts.
Layout dw_shift();
/// The editable staff who take orders for dishes.
Layout dw_dish_oper();
