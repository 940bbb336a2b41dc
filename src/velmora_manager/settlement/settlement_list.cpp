/*
 * Builds the layout of an operator's settlement list. Its query is the one that settle_takings()
 * runs, so the rows that a settlement returns can be loaded without a new read. The headings go in
 * first, then the columns, then the sums, which find their places by column name. The footer text
 * t_unit_name stays empty here, and w_op_jz fills it in by that name.
 */
#include "velmora_manager/settlement/settlement_list.h"

#include "velmora_manager/settlement/settlement.h"

namespace {

constexpr int page_width = 700;

// The date comes from today(), so it is the day on which the list is made and not that of a
// checkout. It ends at 610 + 90 = 700, the right edge of the page.
void add_heading(Layout& layout)
{
    layout.add(Band::header, {text_element("t_1", "夜总会打印单").sized(9).at(0, 0, 160),
                              text_element("t_2", "结算打印").bold().sized(16).centered().at(0, 22, page_width, 36),
                              text_element("user_password_username_t", "操作员:").at(0, 62, 60),
                              field("user_password_username").format_as("[general]").at(60, 62, 300),
                              text_element("velmora_jz_op_date_t", "结算时间:").right().at(520, 62, 90),
                              computed("date_1", "today()").format_as("yyyy.mm.dd").right().at(610, 62, 90),
                              rule(0, 88, page_width).named("l_1")});
}

/// A caption and the two sums of `range`, each under its column.
std::vector<Element> sums(const Layout& layout, const Element& caption, const QString& due, const QString& waived,
                          const QString& range)
{
    constexpr int top = 6;
    return {layout.under("velmora_jz_op_date", caption, top).right(),
            layout.under("velmora_jz_je", computed(due, "sum(velmora_jz_je for " + range + ")"), top).format_as("#.00"),
            layout.under("md_je", computed(waived, "sum(md_je for " + range + ")"), top).format_as("#.00")};
}

} // namespace

Layout dw_velmora_jz_op_js()
{
    Layout layout;
    layout.style = Layout::Style::banded;
    layout.query = unsettled_checkouts_query();
    layout.arguments = {"op_code"};
    // These stand in the order of the query's select list: its eighth expression, the coalesced
    // je, is velmora_jz_je, and its last is md_je. A change to one list needs the same change in
    // the other.
    layout.columns = {
        {"velmora_jz_in_iden", ColumnType::whole()},      {"velmora_jz_house_code", ColumnType::text(20)},
        {"velmora_jz_dj_iden", ColumnType::whole()},      {"velmora_jz_name", ColumnType::text(20)},
        {"velmora_jz_op_code", ColumnType::text(20)},     {"velmora_jz_op_date", ColumnType::time()},
        {"velmora_jz_note", ColumnType::text(20)},        {"velmora_jz_je", ColumnType::money()},
        {"velmora_jz_remark", ColumnType::text(50)},      {"qovu_house_house_no", ColumnType::text(10)},
        {"user_password_username", ColumnType::text(20)}, {"md_je", ColumnType::money()},
    };
    add_heading(layout);
    // The widths add up to the page: 150 + 130 + 3 * 140 = 700. The checkout time is shown as a
    // date only.
    layout.add_columns({
        {"编号", 150, field("velmora_jz_in_iden").format_as("[general]").centered()},
        {"单据号", 130, field("velmora_jz_dj_iden").format_as("[general]").centered()},
        {"结帐时间", 140, field("velmora_jz_op_date").format_as("yyyy-mm-dd ").centered(), "t_3"},
        {"单据金额", 140, field("velmora_jz_je").format_as("#.00").right()},
        {"免单金额", 140, field("md_je").format_as("#.00").right(), "t_6"},
    });
    // The height is asked for once the headings and columns are in, so that the line is placed by
    // the finished header.
    layout.add(Band::header, {rule(0, layout.height(Band::header), page_width).named("l_2")});
    layout.add(Band::summary, {rule(0, 2, page_width).named("l_3")});
    layout.add(Band::summary, sums(layout, text_element("t_4", "总合计金额:"), "compute_1", "compute_3", "all"));
    layout.add(Band::footer, sums(layout, text_element("t_5", "本页合计:"), "compute_2", "compute_4", "page"));
    // Below the page's sums, across the page: the venue's name of 60 characters and "夜总会" wrap over two lines.
    layout.add(Band::footer, {text_element("t_unit_name").at(0, 30, page_width, 2 * Element::line_height)});
    return layout;
}
