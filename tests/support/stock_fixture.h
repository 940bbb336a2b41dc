/*
 * Gives tests a table of four goods and an editable grid over it. The constructor fills the table,
 * stock_list() describes the grid, and open_grid() registers a window around that layout and opens
 * it, which retrieves the rows. Tests then compare what the grid holds with what stored() reads
 * from the database.
 */
#pragma once

#include "platform/database/installation.h"
#include "platform/ui/arrange.h"
#include "platform/ui/controls.h"
#include "support/scratch_window.h"
#include "support/window_test.h"

/// A small table of goods with an editable list over it, for the tests of rows and grids.
class StockFixture : public WindowTest {
protected:
    StockFixture()
    {
        // The rows cover odd cases: 04 has no price, and its unit "x" is not in the drop-down list
        // of stock_list(). The inserts expect a table without these codes, which would otherwise
        // collide on the primary key.
        EXPECT_TRUE(sqlca().conclude(apply_schema(sqlca(), R"(
            create table if not exists stock (code varchar(4) not null, name varchar(8) not null,
                unit_type varchar(2), price decimal(8,2), sold varchar(1), primary key (code));
            insert into stock values ('01', '啤酒', 'p', 12.5, 'Y'), ('02', 'cola', 't', 8, 'N'),
                                     ('03', '红酒', 'p', 188, 'Y'), ('04', 'tea', 'x', null, 'N'))")));
    }

    static Layout stock_list(Layout::Style style = Layout::Style::ruled)
    {
        using enum Column::Role;
        // The columns stand in the order of the query's select list. The code is the key; the
        // others are written back to `update_table`.
        Layout layout{.style = style,
                      .query = "select code, name, unit_type, price, sold from stock order by code",
                      .columns = {{"code", ColumnType::text(4), key},
                                  {"name", ColumnType::text(8), written},
                                  {"unit_type", ColumnType::text(2), written},
                                  {"price", ColumnType::decimal(2, 8), written},
                                  {"sold", ColumnType::text(1), written, {}, "N"}},
                      .update_table = "stock"};
        // The numbers given to editable() rise from left to right in steps of ten.
        layout.add_columns({{"编码", 80, field("code").editable(10)},
                            {"名称", 140, field("name").editable(20)},
                            {"单价", 90, field("price").format_as("#.00").editable(30)},
                            {"单位", 80, field("unit_type").drop_down({{"瓶", "p"}, {"听", "t"}}).editable(40)},
                            {"在售", 60, field("sold").check_box("Y", "N").editable(50)},
                            {"操作", 70, button_element("b_drop", "删除")}});
        layout.add(Band::footer, {layout.under("price", computed("total", "sum(price for all)").format_as("#.00"))});
        return layout;
    }

    /// Opens a window with the retrieved grid "dw_1", which has the focus, and the button "cb_save".
    template<class GridType = Grid>
    GridType& open_grid(const Layout& layout = stock_list())
    {
        // The layout is captured by value, because the window is built later from the registered
        // class, and a reference to the argument could not outlive this call.
        ScratchWindow::define("w_stock", Window::Kind::separate, [layout](ScratchWindow& window) {
            auto* list = window.add<GridType>("dw_1");
            auto* save = window.add<Button>("cb_save", "&S 保存");
            list->set_connection(sqlca());
            list->set_layout(layout);
            window.setLayout(down({grow(list), across({gap(), save})}));
            // Retrieval waits for the window's open event, when connection and layout are already
            // set.
            window.open += [list] { list->retrieve(); };
            save->clicked += [list] { static_cast<void>(list->save()); };
        });
        open("w_stock");
        return control<GridType>("dw_1");
    }

    /// The current cell as "row column".
    QString cell() { return QString("%1 %2").arg(grid("dw_1").current_row()).arg(grid("dw_1").current_column()); }
    // Reads the table and not the grid, so an edit shows here only after it has been saved.
    QStringList stored() { return rows("select code, name, unit_type, price, sold from stock order by code"); }
};
