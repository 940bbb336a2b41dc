/*
 * Defines one table and two monthly graphs over the same settlement sums. operator_sums supplies
 * the columns and date arguments they share; monthly_graph adds the month and the drawing, and the
 * table adds its own header, total column and summary. The queries are put together from common
 * pieces, so a change to select_sums or from_range reaches all three reports.
 */
#include "velmora_inquire/reports/report_layouts.h"

namespace {

constexpr auto title = "操作员统计报表";
// The order here must match the columns in operator_sums. An operator whose amounts are all null
// gets 0, which keeps the sums usable.
constexpr auto select_sums = "select op_code, coalesce(sum(sum_je), 0), coalesce(sum(md_op_js_sum_je), 0)";
constexpr auto from_range = " from velmora_op_js where js_date between :d_start1 and :d_end1";

Layout operator_sums(Layout::Style style)
{
    Layout layout;
    layout.style = style;
    layout.read_only = true;
    layout.arguments = {"d_start1", "d_end1"};
    layout.columns = {{"op_code", ColumnType::text(10)},
                      {"yj_sum_je", ColumnType::decimal(4)},
                      {"md_sum_je", ColumnType::decimal(4)}};
    return layout;
}

// The condition is pasted in between the date range and the grouping, so it must be empty or begin
// with " and".
Layout monthly_graph(const char* further_condition)
{
    Layout layout = operator_sums(Layout::Style::graph);
    layout.query = QString(select_sums) + ", month_of(js_date)" + from_range + further_condition +
                   " group by month_of(js_date), op_code order by month_of(js_date), op_code nulls first";
    // The month is the fourth value of the query, so its column is appended after the three shared
    // ones.
    layout.columns.push_back({"d_month", ColumnType::text(7)});
    // Only the received amount is drawn; the waived one comes along with the shared sums.
    layout.graph = {.title = title,
                    .category_column = "d_month",
                    .category_label = "月份",
                    .value_column = "yj_sum_je",
                    .value_label = "金额",
                    .series_column = "op_code",
                    .series_label = "操作员"};
    return layout;
}

Element amount(Element element)
{
    return element.format_as("#.00").right().bordered();
}

} // namespace

Layout dw_op_code_tj_report_pic()
{
    Layout layout = monthly_graph(" and op_code = :op_code");
    // The arguments are now op_code, d_start1, d_end1.
    layout.arguments.prepend("op_code");
    return layout;
}

Layout dw_all_op_code_tj_report_pic()
{
    return monthly_graph("");
}

Layout dw_all_op_code_tj_report()
{
    Layout layout = operator_sums(Layout::Style::banded);
    layout.query = QString(select_sums) + from_range + " group by op_code order by op_code nulls first";
    layout.add(Band::header, {text_element("t_1", title).sized(16).bold().centered().at(0, 8, 700, 36),
                              text_element("t_3", "时间段:").at(0, 50, 60), text_element("t_datetime").at(60, 50, 260),
                              text_element("t_4", "打印时间:").right().at(520, 50, 90),
                              computed("date_1", "today()").format_as("yyyy-mm-dd").at(610, 50, 90)});
    // The widths add up to 160 + 3 * 180 = 700, the width that the header and the signature line
    // also fill. The last column is worked out in the grid, not by the query: 100.00 received and
    // 20.00 waived show 120.00.
    layout.add_columns({
        {"操作员", 160, field("op_code").bordered()},
        {"实收金额", 180, amount(field("yj_sum_je")), "sum_je_t"},
        {"免单金额", 180, amount(field("md_sum_je")), "md_op_js_sum_je_t"},
        {"合计金额", 180, amount(computed("hj_sum_je", "yj_sum_je + md_sum_je")), "t_2"},
    });
    constexpr int signature_height = 2 * Element::line_height;
    // Places a bold sum over all rows beneath the given column, so the columns must have been
    // added before.
    const auto total = [&](const QString& name, const QString& column) {
        return layout.under(column, amount(computed(name, "sum(" + column + " for all)")).bold());
    };
    layout.add(Band::summary,
               {layout.under("op_code", text_element("").bordered()), total("compute_1", "yj_sum_je"),
                total("compute_2", "md_sum_je"), total("compute_3", "hj_sum_je"),
                // The venue's name of 60 characters wraps over two lines, and the signature stands level with it.
                text_element("t_unit_name").at(0, 30, 480, signature_height),
                text_element("t_5", "统计员:").right().at(480, 30, 70, signature_height),
                text_element("t_op_name").at(550, 30, 150, signature_height)});
    return layout;
}
