/*
 * Builds three layouts that lead from a user to a single settled line: the bill numbers under an
 * op_code, the lines of one bill with their total, and the printed form for one in_iden and
 * dj_iden. The last takes its page from bill_layout() and adjusts elements by name.
 */
#include "velmora_manager/settlement/reprint_layouts.h"

#include "velmora_manager/billing/bill_print.h"

Layout dw_sl_fyk_out_dj_01()
{
    Layout layout;
    layout.query = "select distinct in_iden from velmora_jz where op_code = :op_code order by in_iden";
    layout.arguments = {"op_code"};
    layout.columns = {{"in_iden", ColumnType::text(10)}};
    layout.add_columns({{"", 120, field("in_iden").format_as("[general]")}});
    return layout;
}

Layout dw_jz_dj_bd_list()
{
    // One text serves both tables, so the two halves of the union keep the same columns. Union
    // drops equal rows: a line found alike in both tables shows once and is summed once.
    const QString checkouts =
        "select in_iden, house_code, dj_iden, name, op_code, op_date, note, je from %1 where in_iden = :in_iden";
    Layout layout;
    layout.query = checkouts.arg("velmora_jz") + " union " + checkouts.arg("velmora_jz_js") + " order by dj_iden";
    layout.arguments = {"in_iden"};
    layout.columns = {
        {"in_iden", ColumnType::whole()}, {"house_code", ColumnType::text(20)}, {"dj_iden", ColumnType::whole()},
        {"name", ColumnType::text(20)},   {"op_code", ColumnType::text(20)},    {"op_date", ColumnType::time()},
        {"note", ColumnType::text(50)},   {"je", ColumnType::money()},
    };
    layout.sort = "in_iden, house_code, dj_iden";
    layout.add_columns({
        {"单据号", 64, field("dj_iden").format_as("[general]").centered(), "t_1"},
        {"金额", 100, field("je").format_as("#.00"), "t_8"},
        {"消费时间", 100, field("op_date").format_as("yyyy.mm.dd").centered(), "t_2"},
    });
    // The total is placed under the je column and covers all rows, not just those of a page.
    layout.add(Band::summary,
               {layout.under("dj_iden", text_element("t_3", "总计:").colored(Qt::red).centered()),
                layout.under("je", computed("compute_1", "sum(je for all)").format_as("#.00").colored(Qt::red))});
    return layout;
}

Layout dw_velmora_jz_print_bak()
{
    const Element waived_mark = field("velmora_fyk_bak_mian_flag")
                                    .check_box("1", "0")
                                    .colored(Qt::red)
                                    .visible_if("if(getrow() = currentrow(), 1, 0)")
                                    .centered();
    // The exists condition yields an empty form for a bill without a row in velmora_jz, even if
    // its lines are found.
    Layout layout = bill_layout("结帐单据补打",
                                "l.in_iden = :in_iden and l.dj_iden = :dj_iden"
                                " and exists (select 1 from velmora_jz where in_iden = :in_iden)",
                                {{"免去标记", 62, waived_mark, "t_8"}});
    layout.arguments = {"in_iden", "dj_iden"};
    // The elements come from bill_layout() and are matched by name; if one is renamed there, its
    // change here silently stops applying.
    for (Element& element : layout.elements) {
        if (element.name == u"velmora_fyk_bak_house_code_t")
            element.visible = true;
        else if (element.name == u"velmora_fyk_bak_jf_number" || element.name == u"compute_1")
            element.format = "#.00";
        else if (element.name == u"velmora_fyk_bak_je")
            element.format = "[general]";
    }
    // The price stands right of the rules, as wide as the widest that the dictionary takes, "-99999999999.9999".
    layout.add(Band::detail, {field("velmora_fy_dictionary_price").format_as("[general]").at(layout.width(), 0, 130)});
    return layout;
}
