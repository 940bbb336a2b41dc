/*
 * Lays out and prints bills from the archive table velmora_fyk_bak, where a checkout has put its
 * lines. bill_layout joins query, list columns, heading and totals into one banded layout, and
 * dw_velmora_jz_print narrows that to a single checkout. print_bill then fills the grid, signs the
 * footer and prints, in that order. Elements are found by name, so a rename has to be made
 * wherever the name is used.
 */
#include "velmora_manager/billing/bill_print.h"

#include "basic/globals.h"

namespace {

constexpr int bill_width = 700;

// Listed in the order of the select list in bill_layout, sixteen of each: the names here differ
// from the query's, so the place ties the two together. A column added to one goes into the other
// at the same place.
std::vector<Column> archived_line_columns()
{
    return {{"velmora_fyk_bak_in_iden", ColumnType::whole()},
            {"velmora_fyk_bak_house_code", ColumnType::text(10)},
            {"velmora_fyk_bak_max_iden", ColumnType::whole()},
            {"velmora_fyk_bak_fy_iden", ColumnType::text(20)},
            {"velmora_fyk_bak_name", ColumnType::text(20)},
            {"velmora_fyk_bak_jf_number", ColumnType::decimal(2)},
            {"velmora_fyk_bak_jf_unit", ColumnType::text(10)},
            {"velmora_fyk_bak_op_code", ColumnType::text(10)},
            {"velmora_fyk_bak_op_date", ColumnType::time()},
            {"velmora_fyk_bak_note", ColumnType::text(50)},
            {"velmora_fyk_bak_je", ColumnType::money()},
            {"velmora_fyk_bak_dj_iden", ColumnType::whole()},
            {"velmora_fyk_bak_mian_flag", ColumnType::text(10)},
            {"basic_unit_unit_name", ColumnType::text(20)},
            {"velmora_fy_dictionary_fy_name", ColumnType::text(20)},
            {"velmora_fy_dictionary_price", ColumnType::money()}};
}

void add_heading(Layout& layout, const QString& title)
{
    layout.add(Band::header,
               {text_element("t_2", "夜总会单据").sized(8).at(0, 0, 200, 18),
                text_element("t_1", title).sized(11).bold().centered().at(0, 18, bill_width, 32),
                text_element("velmora_fyk_bak_in_iden_t", "编号").at(0, 52, 44),
                field("velmora_fyk_bak_in_iden").format_as("[general]").left().bold().at(44, 52, 140),
                text_element("velmora_fyk_bak_house_code_t", "房号").hidden().at(280, 52, 44),
                text_element("velmora_fyk_bak_dj_iden_t", "单据号").at(bill_width - 110, 52, 56),
                field("velmora_fyk_bak_dj_iden").format_as("[general]").bold().at(bill_width - 54, 52, 54),
                rule(0, 78, bill_width)});
}

// Splits the lines by mian_flag, so that each amount counts in just one sum: 30.00 charged and
// 20.00 waived give 30.00 in compute_1 and 20.00 in compute_2. The amount in words is worked out
// from compute_1 and so leaves waived lines out too.
void add_totals(Layout& layout)
{
    layout.add(Band::summary,
               {rule(0, 2, bill_width), text_element("t_6", "免去金额:").at(0, 8, 76),
                computed("compute_2", "sum(if(velmora_fyk_bak_mian_flag = '1', velmora_fyk_bak_je, 0) for all)")
                    .format_as("#.00")
                    .left()
                    .at(76, 8, 140),
                text_element("t_5", "小写:").right().at(bill_width - 220, 8, 50),
                // A bill of waived lines only sums plain zeros, which must still read as money.
                computed("compute_1", "sum(if(velmora_fyk_bak_mian_flag = '1', 0, velmora_fyk_bak_je) for all)")
                    .format_as("#.00")
                    .sized(12)
                    .bold()
                    .at(bill_width - 170, 8, 170), // "-99999999999.99", the largest that a checkout takes
                text_element("t_4", "大写金额:").at(0, 34, 76),
                computed_text("t_3", "trun_rmb(compute_1)").bold().at(76, 34, bill_width - 76)});
    // The venue's name of 60 characters and "夜总会" wrap over two lines, and the operator stands level with it.
    constexpr int signature_height = 2 * Element::line_height;
    // The two elements without text are filled by sign_bill, which looks them up by these names.
    layout.add(Band::footer, {text_element("t_unit_name").at(0, 0, 440, signature_height),
                              text_element("t_7", "操作员:").right().at(bill_width - 170, 0, 70, signature_height),
                              text_element("t_op_code").at(bill_width - 100, 0, 100, signature_height)});
}

} // namespace

// The condition becomes the whole where clause, so it may use the aliases l, u and f. The caller
// then names the arguments it needs in the layout's arguments.
Layout bill_layout(const QString& title, const QString& condition,
                   const std::vector<Layout::ListColumn>& further_columns)
{
    // Every archived line is printed, also one whose unit or fee item has since been deleted: without the item it
    // shows the name that the line stores, if any.
    Layout layout{
        .style = Layout::Style::banded,
        .query = R"(
            select l.in_iden, l.house_code, l.max_iden, l.fy_iden, l.name, l.jf_number, l.jf_unit, l.op_code, l.op_date,
                   l.note, l.je, l.dj_iden, l.mian_flag, u.unit_name, coalesce(f.fy_name, l.name), f.price
            from velmora_fyk_bak l
            left join basic_unit u on u.unit_code = l.jf_unit
            left join velmora_fy_dictionary f on f.item_iden = l.fy_iden
            where )" +
                 condition + " order by l.dj_iden, l.max_iden",
        .columns = archived_line_columns(),
    };
    // The widths add up to bill_width: 60 + 330 + 80 + 100 + 130 = 700. The loop below relies on
    // the name standing second.
    std::vector<Layout::ListColumn> columns{
        {"序号", 60, field("velmora_fyk_bak_max_iden").centered()},
        {"名称", 330, field("velmora_fy_dictionary_fy_name")},
        {"单位", 80, field("basic_unit_unit_name").centered()},
        {"数量", 100, field("velmora_fyk_bak_jf_number").format_as("#.##")},
        {"金额", 130, field("velmora_fyk_bak_je").format_as("#.00")},
    };
    // Further columns take their width from the name, which keeps the total at 700: one of 100
    // leaves the name 230.
    for (const Layout::ListColumn& column : further_columns) {
        columns[1].width -= column.width;
        columns.push_back(column);
    }
    add_heading(layout, title);
    layout.add_columns(columns);
    layout.fitting_of("basic_unit_unit_name")->yields = true;
    // Drawn at the height that the header has reached by now, so it has to come after the heading
    // and the columns.
    layout.add(Band::header, {rule(0, layout.height(Band::header), bill_width)});
    add_totals(layout);
    return layout;
}

Layout dw_velmora_jz_print()
{
    Layout layout = bill_layout("单据打印", Bill::condition + " and l.dj_iden = :dj_iden");
    // print_bill passes its values by place, in this order.
    layout.arguments = {"in_iden", "room_code", "dj_iden"};
    return layout;
}

void sign_bill(RowSet& bill, const QString& venue, const QString& operator_id)
{
    bill.object("t_unit_name").text = venue + "夜总会";
    bill.object("t_op_code").text = operator_id;
}

void print_bill(Grid& bill, const Checkout& checkout)
{
    // Reads the lines afresh from the archive, so that the paper shows what the checkout stored
    // and not what a console still has on screen.
    if (bill.retrieve({checkout.bill.number, checkout.bill.room_code, checkout.number}) < 0)
        return; // the grid has said why, and an empty bill must not reach the guest
    sign_bill(bill, globals().unit_name, globals().gstruserid);
    bill.print();
}
