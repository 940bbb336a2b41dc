/*
 * Describes the grids of the stay windows as data: a query, its columns, and the elements placed
 * in each band. Small helpers build what several layouts share, and register_stay_layouts puts
 * each layout under the name by which a window or a drop-down asks for it. Query results reach the
 * columns by position, not by name, so a select list and its column list must change together. The
 * registration has to run before a stay window is constructed, because StayInquiry reads a grid's
 * definition in its constructor.
 */
#include "velmora_inquire/stays/stay_layouts.h"

#include "velmora_inquire/stays/stay_record.h"

namespace {

// The left join keeps a stay whose room code is not in qovu_house; its room number is then null.
// The text ends inside a where clause, so a caller can append a further condition with "and".
constexpr auto main_rooms =
    " from qovu_in s left join qovu_house h on h.code = s.house_code where s.house_code is not null";
// A union is ordered by the positions of its output columns: stay number, then room number, then
// room code.
constexpr auto by_stay_and_room = " order by 1 nulls first, 3 nulls first, 2 nulls first";

// The query must give the stay number, the room code and the room number first and in this order.
// A caller that selects more appends its columns behind these three.
Layout room_list(const QString& query)
{
    return {.query = query,
            .columns = {{"iden", ColumnType::whole()},
                        {"house_code", ColumnType::text(10)},
                        {"house_no", ColumnType::text(10)}},
            .read_only = true};
}

std::vector<Layout::ListColumn> room_list_columns()
{
    return {{"序号", 45, computed("xh", "getrow()").centered()},
            {"入住号", 75, field("iden").centered()},
            {"房号", 70, field("house_no").centered()}};
}

// The first half of the union gives a stay's main room with the guest's name and 0, the second its
// further rooms with their out flag and 1. A stay with a main room and two further rooms thus
// takes three rows with the same stay number. The last two sort keys matter just where stay, room
// number and room code are equal: there the main room comes before the further one.
Layout dw_kr_rz_require()
{
    Layout layout = room_list(QString("select s.iden, s.house_code, h.house_no, s.name, 0") + main_rooms +
                              " union select s.iden, f.house_code, h.house_no, f.out_flag, 1 from qovu_in_any_house f"
                              " left join qovu_in s on s.iden = f.in_iden"
                              " left join qovu_house h on h.code = f.house_code" +
                              by_stay_and_room + ", 5, 4 nulls first");
    layout.columns.push_back({"qovu_in_name", ColumnType::text(20)}); // the guest, or a further room's out flag
    layout.columns.push_back({"is_further_room", ColumnType::whole()});
    std::vector<Layout::ListColumn> columns = room_list_columns();
    // Both tests are needed, because the same column holds the guest's name in a main room's row:
    // a guest called "out" must not be marked.
    Element mark = computed("mark", "if(is_further_room = 1 and qovu_in_name = 'out', '已退', '')");
    columns.push_back({"标记", 50, mark.centered().colored(Qt::darkBlue)});
    layout.add_columns(columns);
    return layout;
}

// Both halves keep the stays whose flag is 'off'. A further room that has been given an out flag
// drops out, and coalesce is there because a comparison with null would drop the rooms that have
// no flag yet. The inner joins also leave out a further room whose stay or room code is not found.
Layout dw_stop_jf_require()
{
    Layout layout = room_list(QString("select s.iden, s.house_code, h.house_no") + main_rooms +
                              " and s.on_off_flag = 'off'"
                              " union select s.iden, f.house_code, h.house_no from qovu_in_any_house f"
                              " join qovu_in s on s.iden = f.in_iden join qovu_house h on h.code = f.house_code"
                              " where s.on_off_flag = 'off' and coalesce(f.out_flag, '') = ''" +
                              by_stay_and_room);
    layout.add_columns(room_list_columns());
    return layout;
}

Element amount(Element element)
{
    return element.format_as("#.00").right();
}

// Lists the payments of one stay in the order of max_iden, with their sum in the footer.
Layout dw_kr_rz_yjf()
{
    Layout layout{.query = "select in_iden, max_iden, je, op_code, op_date, remark from qovu_yjf"
                           " where in_iden = :in_iden order by max_iden",
                  .arguments = {"in_iden"},
                  .columns = {{"in_iden", ColumnType::whole()},
                              {"max_iden", ColumnType::whole()},
                              {"je", ColumnType::money()},
                              {"op_code", ColumnType::text(10)},
                              {"op_date", ColumnType::time()},
                              {"remark", ColumnType::text(10)}},
                  .read_only = true};
    layout.add_columns({{"序号", 60, field("max_iden").centered()},
                        {"金额", 140, amount(field("je"))},
                        {"交费时间", 180, field("op_date").format_as("yyyy.mm.dd hh:mm").centered()},
                        {"备注", 240, field("remark")}});
    // The rule takes its length from the columns and the footer elements take their places from
    // them by name, so both must come after add_columns.
    layout.add(Band::detail, {current_row_rule(layout.width())});
    // The caption is right-aligned under the amounts and the sum starts at the left of the next
    // column, so the two read as one phrase. The call of left() must follow amount(), which aligns
    // to the right.
    layout.add(Band::footer,
               {layout.under("je", text_element("t_1", "总金额：").right()),
                layout.under("op_date", amount(computed("sum_je", "sum(je for all)")).left().colored(Qt::red))});
    return layout;
}

// The left joins keep a charge whose item or unit is no longer in its dictionary; the name, price
// or unit is then null. The price is the one that the dictionary holds now, so a changed price
// also changes the amounts shown for earlier charges.
Layout charge_rows()
{
    return {.query = "select c.in_iden, c.house_code, c.max_iden, c.fy_iden, c.jf_unit, c.jf_number, c.remark,"
                     " c.op_code, c.op_date, u.unit_name, d.fy_name, d.price, c.sum_je from qovu_fyk c"
                     " left join fy_dictionary d on d.item_iden = c.fy_iden"
                     " left join basic_unit u on u.unit_code = c.jf_unit"
                     " where c.in_iden = :in_iden order by c.max_iden nulls first, c.op_date nulls first",
            .arguments = {"in_iden"},
            .columns = {{"qovu_fyk_in_iden", ColumnType::whole()},
                        {"qovu_fyk_house_code", ColumnType::text(20)},
                        {"qovu_fyk_max_iden", ColumnType::whole()},
                        {"qovu_fyk_fy_iden", ColumnType::text(10)},
                        {"qovu_fyk_jf_unit", ColumnType::text(10)},
                        {"qovu_fyk_jf_number", ColumnType::whole()},
                        {"qovu_fyk_remark", ColumnType::text(50)},
                        {"qovu_fyk_op_code", ColumnType::text(10)},
                        {"qovu_fyk_op_date", ColumnType::time()},
                        {"basic_unit_unit_name", ColumnType::text(20)},
                        {"fy_dictionary_fy_name", ColumnType::text(40)},
                        {"fy_dictionary_price", ColumnType::money()},
                        {"qovu_fyk_sum_je", ColumnType::money()}},
            .read_only = true};
}

Layout dw_kr_rz_fyk_list()
{
    Layout layout = charge_rows();
    layout.add_columns({
        {"序列", 45, field("qovu_fyk_max_iden").centered()},
        {"费用名称", 130, field("fy_dictionary_fy_name")},
        {"单位", 50, field("basic_unit_unit_name").drop_down("dw_unit_cpmx", "unit_name", "unit_code").centered()},
        {"数量", 60, amount(field("qovu_fyk_jf_number"))},
        {"价格", 80, amount(field("fy_dictionary_price"))},
        {"计费金额", 90, amount(computed("row_je", "qovu_fyk_jf_number * fy_dictionary_price"))},
        {"备注", 130, field("qovu_fyk_remark")},
        {"餐饮金额", 90, amount(field("qovu_fyk_sum_je"))},
    });
    // The total joins two money columns. Rows of 3 at 20.00 and 2 at 10.00 give 60.00 and 20.00 in
    // row_je; with 15.00 in qovu_fyk_sum_je the footer shows 95.00. It refers to row_je by name,
    // so the computed column must keep that name.
    layout.add(
        Band::footer,
        {layout.under("qovu_fyk_max_iden", computed("compute_1", "getrow()").centered()),
         layout.under("fy_dictionary_price", text_element("t_1", "合计金额").right().colored(Qt::red)),
         layout.under("row_je", amount(computed("sum_je", "sum(row_je for all) + sum(qovu_fyk_sum_je for all)")))});
    return layout;
}

/// Registers a list of codes with the names that stand for them. Without a table it stays empty.
void register_names(const QString& layout_name, const QString& table, const QString& code, const QString& name)
{
    Layout layout{.columns = {{code, ColumnType::text()}, {name, ColumnType::text()}}, .read_only = true};
    if (!table.isEmpty())
        layout.query = QString("select %1, %2 from %3 order by %1").arg(code, name, table);
    // The code is read but gets no column of its own: the list shows names, and the code ties a
    // name to the stored value.
    layout.add_columns({{"", 160, field(name)}});
    // The lambda holds its own copy of the layout, since it is called after this function has
    // returned.
    register_layout(layout_name, [layout] { return layout; });
}

} // namespace

// The two display names lead to the same form, so a change in stay_record shows in both stay
// windows. The ddw_ names and dw_unit_cpmx are those that the drop_down calls use, and must stay
// equal to them.
void register_stay_layouts()
{
    register_layout("dw_kr_rz_display", stay_record);
    register_layout("dw_kr_rz_fyk_list", dw_kr_rz_fyk_list);
    register_layout("dw_kr_rz_require", dw_kr_rz_require);
    register_layout("dw_kr_rz_yjf", dw_kr_rz_yjf);
    register_layout("dw_stop_jf_display", stay_record);
    register_layout("dw_stop_jf_require", dw_stop_jf_require);
    register_names("ddw_in_house", "qovu_house", "code", "house_no");
    register_names("ddw_in_zj", {}, "code", "name");
    register_names("ddw_kr_type", "kr_type", "code", "name");
    register_names("dw_unit_cpmx", "basic_unit", "unit_code", "unit_name");
}
