#include "velmora_manager/billing/bill_lines.h"

namespace {

void add_totals_and_delete_button(Layout& layout)
{
    const QColor due_color(170, 0, 0);
    layout.add(
        Band::footer,
        {text_element("t_due", "应交金额").bold().at(4, 4, 70, 28),
         computed("yj_sum_je", "sum(if(mian_flag = '1', 0, sum_je) for all)")
             .format_as("#.00")
             .sized(14)
             .bold()
             .colored(due_color)
             .at(74, 4, 180, 28),
         text_element("t_waived", "免金额").right().at(264, 4, 66, 28),
         computed("md_sum_je", "sum(if(mian_flag = '1', sum_je, 0) for all)").format_as("#.00").at(330, 4, 120, 28),
         // Right of the totals, and at the right edge where the lines are wider.
         button_element("b_1", "&D 删除").at(std::max(layout.width(), 540) - 88, 5, 76, 26),
         text_element("t_hint_1", "提示: 打").sized(9).right().at(4, 32, 54, 22),
         text_element("t_hint_2", "红勾表示免去").sized(9).centered().colored(Qt::red).at(52, 32, 82, 22),
         text_element("t_hint_3", "此项费用").sized(9).at(128, 32, 64, 22)});
    layout.add(Band::summary, {computed("max", "max(max_iden for all)").hidden()});
}

Layout open_lines(const QStringList& arguments, const QString& room_code, const QString& amount_column)
{
    using enum Column::Role;
    Layout layout{
        .query = R"(
            select l.max_iden, l.fy_iden, l.name, coalesce(l.jf_number, 0), l.jf_unit, l.op_code, l.op_date, l.note,
                   l.mian_flag, coalesce(f.fy_name, l.name),
                   case when f.item_iden is null then null else coalesce(f.price, 0) end,
                   u.unit_name, l.in_iden, l.je, l.house_code
            from velmora_fyk l
            left join velmora_fy_dictionary f on f.item_iden = l.fy_iden
            left join basic_unit u on u.unit_code = l.jf_unit
            where l.in_iden = :in_iden and coalesce(l.house_code, '') = )" +
                 room_code + " order by l.max_iden",
        .arguments = arguments,
        .columns = {{"max_iden", ColumnType::whole(), key},
                    // A key too, so that no change lands on another item that has taken the line's number meanwhile.
                    {"fy_iden", ColumnType::text(20), key},
                    {"name", ColumnType::text(20), written},
                    {"jf_number", ColumnType::decimal(2, 12), written},
                    {"jf_unit", ColumnType::text(10), written},
                    {"op_code", ColumnType::text(10), written},
                    {"op_date", ColumnType::time(), written},
                    {"note", ColumnType::text(50), written},
                    {"mian_flag", ColumnType::text(10), written},
                    {"fy_name", ColumnType::text(20)},
                    {"price", ColumnType::money()},
                    {"unit_name", ColumnType::text(20)},
                    {"in_iden", ColumnType::whole(), key},
                    {amount_column, ColumnType::money(), written, "je"},
                    {"house_code", ColumnType::text(10), written}},
        .update_table = "velmora_fyk",
    };
    // Deleting a fee item or a unit is allowed, and leaves its lines on their bills: such a line shows the name that it
    // stores, or none, and no unit. Without the item it has no price, so it keeps the amount that it was stored with
    // and its quantity stays as it is; what the console shows is then what the checkout records.
    layout.add_columns({
        {"序号", 36, field("max_iden").centered()},
        {"名称", 116,
         field("fy_iden").drop_down("dw_velmora_fy_list_display", "fy_name", "item_iden").unlisted_from("fy_name")},
        {"数量", 50, field("jf_number").format_as("#.##").editable(10).protected_if("isnull(price)")},
        {"单位", 42,
         field("jf_unit").drop_down("ddw_fy_unit", "unit_name", "unit_code").centered().unlisted_from("unit_name")},
        {"价格", 66, field("price").format_as("#.00")},
        // Rounded as the amount column stores it, so that the totals shown are the totals recorded.
        {"金额", 72,
         computed("sum_je", "if(isnull(price), " + amount_column + ", round(jf_number * price, " +
                                QString::number(ColumnType::money().places) + "))")},
        {"免单", 38, field("mian_flag").check_box("1", "0").colored(Qt::red).editable(20)},
        {"记录时间", 100, field("op_date").format_as("yyyy.mm.dd hh").centered()},
    });
    layout.yielding = {"fy_iden", 116};
    layout.fitting_of("jf_unit")->yields = true;
    layout.add(Band::detail, {current_row_rule(layout.width())});
    add_totals_and_delete_button(layout);
    return layout;
}

} // namespace

Layout dw_velmora_fyk()
{
    return open_lines({"in_iden"}, "''", "velmora_fyk_je");
}

Layout dw_velmora_fyk_house()
{
    return open_lines({"in_iden", "house_code"}, ":house_code", "je");
}

Layout dw_sl_fyk_out_dj()
{
    Layout layout{
        .query = "select distinct in_iden from velmora_fyk "
                 "where op_code = :op_code and coalesce(house_code, '') = '' order by in_iden",
        .arguments = {"op_code"},
        .columns = {{"in_iden", ColumnType::text()}},
    };
    layout.add_columns({{{}, 80, field("in_iden")}});
    return layout;
}
