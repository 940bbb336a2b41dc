#include "basic/windows/w_center.h"

#include "support/stock_fixture.h"

namespace {

using SheetAncestor = StockFixture;

TEST_F(SheetAncestor, ReadsAGridsColumnsAndKeepsWhatANarrowerOneLeaves)
{
    w_center sheet;
    sheet.wf_set_init(open_grid());
    EXPECT_EQ(sheet.lngcnt, 5);
    EXPECT_EQ(sheet.str_column.join(' '), "code name unit_type price sold");
    EXPECT_EQ(sheet.column_text.join(' '), "编码 名称 单位 单价 在售");
    EXPECT_EQ(sheet.str_visible.join(""), "00000");

    // Two columns, one of them without a heading: the entries after them stay as the wider grid left them.
    Layout narrow = stock_list();
    narrow.columns.erase(narrow.columns.begin() + 2, narrow.columns.end());
    std::erase_if(narrow.elements, [](const Element& element) { return element.name == "name_t"; });
    RowSet rows;
    rows.set_layout(narrow);
    sheet.wf_set_init(rows);
    EXPECT_EQ(sheet.lngcnt, 2);
    EXPECT_EQ(sheet.str_column.join(' '), "code name unit_type price sold");
    EXPECT_EQ(sheet.column_text.join('|'), "编码||单位|单价|在售");
    EXPECT_EQ(sheet.column_type.size(), 5U);
}

} // namespace
