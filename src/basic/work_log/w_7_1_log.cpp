/*
 * Builds the viewer's layout from the shared rows and columns, with a picture in front that marks
 * the current row and the computer's name at the end.
 */
#include "basic/work_log/w_7_1_log.h"

Layout dw_7_1_enter_log()
{
    Layout layout = work_log_rows("attr_name", "compu_name");
    std::vector<Layout::ListColumn> columns = work_log_columns();
    columns.insert(columns.begin(),
                   {"", 22, picture_element("p_1", "Fire1.bmp").visible_if("getrow() = currentrow()")});
    columns.push_back({"计算机名", 200, field("compu_name")});
    layout.add_columns(columns);
    // The rule takes the layout's width, so it must follow the adding of the columns.
    layout.add(Band::detail, {current_row_rule(layout.width())});
    return layout;
}
