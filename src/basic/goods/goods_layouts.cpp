#include "basic/goods/goods_layouts.h"

#include <array>

namespace {

using enum Column::Role;

Layout::ListColumn row_number()
{
    return {"序号", 50, computed("xh", "getrow()").centered()};
}

Layout::ListColumn delete_button()
{
    return {"", 56, button_element("b_1", "删除")};
}

/// Lays out a ruled list under a heading that shows on paper only, with the texts that gf_print() fills in.
void add_printed_columns(Layout& layout, const QString& title, std::vector<Layout::ListColumn> columns)
{
    int width = 0;
    for (const Layout::ListColumn& column : columns)
        width += column.width;
    // A header text that starts where a column does would be taken for that column's heading.
    constexpr int inset = 1;
    layout.add(Band::header,
               {text_element("xtm").centered().at(inset, 0, width - inset),
                text_element("t_title", title).sized(16).bold().centered().at(inset, 24, width - inset, 34),
                text_element("zbr").at(inset, 60, width / 2),
                text_element("dqsj").right().at(width / 2 + inset, 60, width / 2 - inset)});
    columns.push_back(delete_button());
    layout.add_columns(columns);
}

Layout goods_rows(const QString& condition)
{
    return {
        .query = "select goods_iden, f_goods_iden, goods_code, goods_name, pym, is_mx, goods_unit from goods " +
                 condition + " order by goods_iden",
        .columns = {{"goods_iden", ColumnType::text(20), key},
                    {"f_goods_iden", ColumnType::text(20), written},
                    {"goods_code", ColumnType::text(20), written},
                    {"goods_name", ColumnType::text(40), written},
                    {"pym", ColumnType::text(20), written},
                    {"is_mx", ColumnType::text(1), written},
                    {"goods_unit", ColumnType::text(10), written}},
    };
}

Layout dish_type_rows()
{
    return {
        .query = "select typecode, typename from dish_type order by typecode",
        .columns = {{"typecode", ColumnType::text(10), key}, {"typename", ColumnType::text(30), written}},
    };
}

std::vector<Column> named_dish_columns()
{
    return {{"dish_dish_code", ColumnType::text(20)},
            {"dish_dish_name", ColumnType::text(40)},
            {"dish_type_typename", ColumnType::text(30)}};
}

Layout named_dishes(const QString& condition, std::vector<Layout::ListColumn> columns = {})
{
    Layout layout{
        .query = "select dish.dish_code, dish.dish_name, dish_type.typename from dish"
                 " left join dish_type on dish_type.typecode = dish.typecode " +
                 condition + " order by dish.dish_code",
        .columns = named_dish_columns(),
        .read_only = true,
    };
    columns.insert(columns.end(), {{"菜品编号", 90, field("dish_dish_code")},
                                   // The dish finder opens as wide as its longest names, so that it need not
                                   // grow on the screen once it shows.
                                   {"菜品名称", 528, field("dish_dish_name")},
                                   {"菜品类别", 398, field("dish_type_typename")}});
    layout.add_columns(columns);
    return layout;
}

} // namespace

Layout dw_goods()
{
    return goods_rows({});
}

Layout dw_goods_input()
{
    Layout layout = goods_rows("where f_goods_iden = :f_goods_iden");
    layout.arguments = {"f_goods_iden"};
    layout.update_table = "goods";
    layout.add_columns({row_number(),
                        {"类别编码", 90, field("goods_iden").editable(10).limited_to(20)},
                        {"助记码", 80, field("goods_code").editable(20).limited_to(20)},
                        {"物品名称", 130, field("goods_name").editable(30).limited_to(40)},
                        {"拼音码(小写)", 95, field("pym").editable(40).limited_to(20)},
                        {"单位", 55, field("goods_unit").editable(50).limited_to(10)},
                        {"明细", 45, field("is_mx").check_box("Y", "N")},
                        delete_button()});
    return layout;
}

Layout dw_pc_goods()
{
    Layout layout = goods_rows({});
    layout.read_only = true;
    // The name leads: beside the dish's goods the list may have room for no more.
    layout.add_columns({{"物品名称", 95, field("goods_name")},
                        {"物料编号", 75, field("goods_iden")},
                        {"拼音码", 55, field("pym")},
                        {"单位", 45, field("goods_unit")}});
    return layout;
}

Layout dw_pc_del_is_mx()
{
    return {
        .query = "select goods_iden from goods where is_mx = 'N'"
                 " and goods_iden in (select goods_iden from dish_detail) order by goods_iden",
        .columns = {{"goods_iden", ColumnType::text(20)}},
    };
}

Layout dw_cplb()
{
    Layout layout = dish_type_rows();
    layout.update_table = "dish_type";
    add_printed_columns(layout, "菜品类别",
                        {row_number(),
                         {"类别编码", 200, field("typecode").editable(10).limited_to(10)},
                         {"类别名称", 390, field("typename").editable(20).limited_to(30)}});
    return layout;
}

Layout dw_mx_cplb_list()
{
    Layout layout = dish_type_rows();
    layout.read_only = true;
    layout.add_columns({{"类别编码", 75, field("typecode")}, {"类别名称", 120, field("typename")}});
    return layout;
}

Layout dw_mx_cpmx()
{
    Layout layout{
        .query = "select dish_code, dish_name, typecode, poscode, isspecial, discountable from dish"
                 " where typecode = :typecode order by dish_code",
        .arguments = {"typecode"},
        .columns = {{"dish_code", ColumnType::text(20), key},
                    {"dish_name", ColumnType::text(40), written},
                    {"typecode", ColumnType::text(10), written},
                    {"poscode", ColumnType::text(20), written},
                    {"isspecial", ColumnType::text(1), written},
                    {"discountable", ColumnType::decimal(0, 1), written}},
        .update_table = "dish",
    };
    add_printed_columns(layout, "菜品明细",
                        {row_number(),
                         {"菜品编号", 90, field("dish_code").editable(10).limited_to(20)},
                         {"菜品名称", 170, field("dish_name").editable(20).limited_to(40)},
                         {"菜品类别", 75, field("typecode")},
                         {"收银码", 75, field("poscode").editable(30).limited_to(20)},
                         {"特色菜", 60, field("isspecial").editable(40).check_box("1", "0")},
                         {"可打折", 60, field("discountable").editable(50).check_box(1, 0)}});
    return layout;
}

Layout dw_cp()
{
    Layout layout = named_dishes("where dish.dish_code = :dish_code");
    layout.arguments = {"dish_code"};
    return layout;
}

Layout dw_pc_detail()
{
    Layout layout{
        .query = "select line.dish_code, line.goods_iden, goods.goods_name, line.goods_unit from dish_detail line"
                 " left join goods on goods.goods_iden = line.goods_iden"
                 " where line.dish_code = :dish_code order by line.goods_iden",
        .arguments = {"dish_code"},
        .columns = {{"dish_code", ColumnType::text(20), key},
                    {"goods_iden", ColumnType::text(20), key},
                    {"goods_goods_name", ColumnType::text(40)},
                    {"goods_unit", ColumnType::text(10), written}},
        .update_table = "dish_detail",
    };
    layout.add_columns({row_number(),
                        {"物料编号", 90, field("goods_iden").editable(10).limited_to(20)},
                        {"物品名称", 150, field("goods_goods_name")},
                        {"菜品编号", 80, field("dish_code")}, // that of every line, as the dish above shows
                        {"单位", 70, field("goods_unit").editable(20).limited_to(10)},
                        delete_button()});
    // Beside the goods to pick from, the name gives way, down to 20 characters, before 单位 and 删除 leave sight.
    layout.yielding = {"goods_goods_name", 20 * 13 + 8};
    return layout;
}

Layout dw_pc_cp_find()
{
    Layout layout{.style = Layout::Style::banded, .columns = named_dish_columns()};
    const QStringList labels{"菜品编号", "菜品名称", "菜品类别"};
    const std::array widths{120, 528, 398}; // the dish's name and its category's whole
    for (int index = 0; index < labels.size(); ++index) {
        const Column& column = layout.columns.at(index);
        const int y = 3 + 27 * index;
        Element entry = field(column.name).editable(10 + index).limited_to(column.type.width).bordered();
        layout.add(Band::detail,
                   {text_element(column.name + "_t", labels[index]).at(0, y, 68), entry.at(68, y, widths.at(index))});
    }
    return layout;
}

Layout dw_pc_cp_find_list()
{
    return named_dishes({}, {row_number()});
}

Layout dw_shift()
{
    Layout layout{
        .query = "select shift_code, shift_name, d_start, d_end from shift order by shift_code",
        .columns = {{"shift_code", ColumnType::text(10), key},
                    {"shift_name", ColumnType::text(40), written},
                    {"d_start", ColumnType::time(), written},
                    {"d_end", ColumnType::time(), written}},
        .update_table = "shift",
    };
    const QString minute = "yyyy-mm-dd hh:mm";
    add_printed_columns(layout, "班次设定",
                        {row_number(),
                         {"班次编号", 100, field("shift_code").editable(10).limited_to(10)},
                         {"班次名称", 190, field("shift_name").editable(20).limited_to(40)},
                         {"开始时间", 150, field("d_start").editable(30).masked(minute).format_as(minute)},
                         {"结束时间", 150, field("d_end").editable(40).masked(minute).format_as(minute)}});
    return layout;
}

Layout dw_dish_oper()
{
    Layout layout{
        .query = "select dish_oper_code, dish_oper_name from dish_oper order by dish_oper_code",
        .columns = {{"dish_oper_code", ColumnType::text(10), key}, {"dish_oper_name", ColumnType::text(20), written}},
        .update_table = "dish_oper",
    };
    add_printed_columns(layout, "点菜员",
                        {row_number(),
                         {"操作员编号", 200, field("dish_oper_code").editable(10).limited_to(10)},
                         {"操作员姓名", 390, field("dish_oper_name").editable(20).limited_to(20)}});
    return layout;
}
