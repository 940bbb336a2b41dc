/*
 * Gives two views of the fee dictionary from the same item query. One is whole and feeds the tree;
 * the other is narrowed to the items under one code, and its rows can be edited and written back.
 * The names given to columns and to the button are used by the dictionary window's code.
 */
#include "velmora_jc/dictionary/dictionary_layouts.h"

#include "velmora/fees/fee_dictionary.h"

Layout dw_velmora_fy_dictionary()
{
    return fee_dictionary_items();
}

Layout dw_velmora_fy_dictionary_list()
{
    Layout layout = fee_dictionary_items("where f_item_iden = :f_item_iden");
    layout.arguments = {"f_item_iden"};
    layout.update_table = "velmora_fy_dictionary";
    // The key finds the stored row on saving, and the remaining columns are all written, those
    // without a place in the list too.
    for (Column& column : layout.columns)
        column.role = column.name == "item_iden" ? Column::Role::key : Column::Role::written;

    // The parent's code is shown without an edit order, as it is filled in by the window and by
    // save_fee_items and not typed.
    layout.add_columns({
        {"编码", 85, field("item_iden").editable(10).limited_to(20)},
        {"助记码", 85, field("item_code").editable(20).limited_to(20)},
        {"费用名称", 130, field("fy_name").editable(30).limited_to(20)},
        {"拼音码", 70, field("pym").editable(40).limited_to(10)},
        {"俗名", 85, field("fy_ename").editable(50).limited_to(20)},
        {"单位", 65,
         field("fy_unit").editable(60).drop_down("ddw_fy_unit", "unit_name", "unit_code").list_widened_to(300)},
        {"价格", 80, field("price").editable(70).format_as("#.00")},
        {"是否有效", 100, field("is_valid").editable(80).radio_buttons({{"是", "1"}, {"否", "0"}})},
        {"父编码", 70, field("f_item_iden").limited_to(20)},
        {"备注", 90, field("remark").editable(90).limited_to(20)},
    });
    // Wider than a page is tall, the list goes across it, in a type as large as a narrower list had on a page upright.
    layout.print.orientation = Orientation::landscape;
    // The width is known once the columns are in, and the rules are drawn to that length.
    const int width = layout.width();
    layout.add(Band::header, {rule(0, layout.height(Band::header) - 1, width).named("l_1")});
    layout.add(Band::detail, {current_row_rule(width).named("l_3")});
    // The window's delete_item compares the clicked name with "b_1", so the name must stay. The
    // button ends at 5 + 26 = 31, within the footer's height of 34.
    layout.add(Band::footer, {rule(0, 0, width).named("l_2"), button_element("b_1", "&D 删除").at(4, 5, 80, 26)});
    layout.set_height(Band::footer, 34);
    return layout;
}
