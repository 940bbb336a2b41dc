/*
 * Builds the grid over basic_unit that is edited and saved, and two lists for drop-downs. A layout
 * joins a query, the types of its columns and the bands to draw; only dw_unit names an update
 * table. Its module column takes its choices from dw_unit_app by that name.
 */
#include "velmora_jc/units/unit_layouts.h"

Layout dw_unit()
{
    Layout layout;
    layout.query = "select unit_code, unit_name, here_code from basic_unit order by unit_code";
    layout.update_table = "basic_unit";
    // unit_code is the key that bill lines store in jf_unit, so it can be typed in a new row only:
    // protected_if yields 0 there and 1 for a retrieved row.
    layout.columns = {
        {"unit_code", ColumnType::text(10), Column::Role::key},
        {"unit_name", ColumnType::text(20), Column::Role::written},
        {"here_code", ColumnType::text(50), Column::Role::written},
    };
    layout.add_columns({
        {"序号", 60, computed("compute_1", "getrow()").format_as("[GENERAL]").centered(), "t_4"},
        {"计量单位编号", 140, field("unit_code").editable(10).protected_if("if(isrownew(), 0, 1)"), "t_2"},
        {"计量单位名称", 220, field("unit_name").editable(20), "t_5"},
        {"所属系统", 180,
         field("here_code")
             .editable(30)
             .drop_down("dw_unit_app", "name", "code")
             .protected_if("if(get_op_code() = 'system', 0, 1)"),
         "t_1"},
    });
    // Taken after add_columns, so that the rules span the columns just added.
    const int width = layout.width();
    layout.add(Band::header, {rule(0, layout.height(Band::header) - 1, width).named("l_4")});
    layout.add(Band::detail, {current_row_rule(width).named("l_6")});
    // w_jl_unit::delete_unit recognises the button by the name b_1.
    layout.add(Band::footer, {rule(0, 0, width).named("l_5"), button_element("b_1", "&D 删除").at(4, 5, 80, 26),
                              text_element("t_3", "已制定好并已投入使用的单位请勿删除!否则后果自负!")
                                  .colored(Qt::red)
                                  .bold()
                                  .at(100, 2, 480, 32)});
    return layout;
}

Layout dw_unit_app()
{
    Layout layout;
    layout.query = "select code, unitname, name, app_menu_name, flag from app order by code";
    layout.columns = {{"code", ColumnType::text(10)},
                      {"unitname", ColumnType::text(40)},
                      {"name", ColumnType::text(30)},
                      {"app_menu_name", ColumnType::text(20)},
                      {"flag", ColumnType::text(1)}};
    layout.add_columns({{"", 180, field("name")}});
    return layout;
}

Layout ddw_fy_unit()
{
    Layout layout;
    layout.query = "select unit_code, unit_name from basic_unit order by unit_code";
    // unit_code is not displayed but must be selected, since the drop-down stores it.
    layout.columns = {{"unit_code", ColumnType::text(10)}, {"unit_name", ColumnType::text(20)}};
    layout.add_columns({{"", 160, field("unit_name")}});
    return layout;
}
