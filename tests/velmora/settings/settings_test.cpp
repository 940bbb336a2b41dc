/*
 * Works the settings dialogs for options, printers, bill formats, filtering and sorting, and
 * checks the tables, files and globals they leave behind. The steps for a dialog are mostly run
 * through in_dialog, which announces them before it opens the window. The filter and sort dialogs
 * get the grid they act on as the object of their opening message; filtering changes that grid
 * directly, while sorting answers with a text in globals().message. Several tests open a dialog a
 * second time to see that stored values are read back.
 */
#include "platform/system/settings_file.h"
#include "programs/common/libraries.h"
#include "support/stock_fixture.h"

#include <QApplication>
#include <QTest>

using testing::ElementsAre;

namespace {

class Settings : public StockFixture {
protected:
    Settings() { register_libraries(); }

    void in_dialog(const QString& name, const std::function<void()>& steps, const Message& parameter = {})
    {
        // Capturing by reference works because the window opens and settles before this function
        // returns.
        when_opened(name, [&] {
            steps();
            // Steps may close the dialog themselves, as the sort test does with cb_1. Otherwise it
            // is closed here by cb_2.
            if (is_open(name)) {
                screenshot(name + "_filled");
                click("cb_2");
            }
        });
        open_window(name, parameter);
        settle();
    }

    void turn_to_page(int position)
    {
        // Positions count from 1 and tab indexes from 0, so page 3 has index 2. Showing the tab
        // first makes the turn independent of whether the page was hidden.
        control<Tabs>("tab_1").setTabVisible(position - 1, true);
        control<Tabs>("tab_1").setCurrentIndex(position - 1);
        settle();
    }

    void apply(const QString& told)
    {
        expect_box("提示", told);
        click("cb_3");
    }

    void choose_in(const QString& grid_name, int row, const QString& column, const QString& item)
    {
        // The click opens the list of the cell, from which the item is then picked.
        click(grid_name, row, column);
        pick(grid_name, item);
    }

    void drag(const QString& from, const QString& label, const QString& to)
    {
        auto& list = control<ListBox>(from);
        QWidget* surface = list.viewport();
        // The match is exact because one heading can be the beginning of another, such as 单价 and
        // 单价合计. The label has to be in the list, since at(0) needs a match.
        const QPoint start = list.visualItemRect(list.findItems(label, Qt::MatchExactly).at(0)).center();
        QTest::mousePress(surface, Qt::LeftButton, {}, start);
        // The release goes to the list that got the press, as in a real drag, with a point inside
        // the target converted to that list's coordinates.
        QTest::mouseRelease(surface, Qt::LeftButton, {},
                            surface->mapFromGlobal(control(to).mapToGlobal(QPoint(20, 20))));
    }

    QStringList option(const QString& key)
    {
        // Returns a value for each row with that key, so a doubled or absent option shows in the
        // size of the result.
        return rows("select table_option from table_option where table_name = :key", {{"key", key}});
    }
};

TEST_F(Settings, OptionsAreStoredPageByPageAlsoWhereTheirRowIsGone)
{
    sql("insert into table_option values ('single_dz', '0.5'), ('single_dz', '0.6'), ('in_days', '3 ')");
    in_dialog("w_set_option", [this] {
        // Opening the dialog has already changed the table: both rows of the doubled key are gone,
        // and base_data has been written.
        EXPECT_THAT(option("single_dz"), ElementsAre());
        EXPECT_THAT(option("base_data"), ElementsAre("yes"));
        apply("散客打折不能为空!");
        fill("em_2", "0.8");
        // One click stores two options and shows two boxes. This is the first, and apply announces
        // the second.
        expect_box("提示", "设置基础数据散客打折成功!");
        apply("设置基础数据团体打折成功!");

        turn_to_page(3);
        click("cbx_4");
        fail_statement("COMMIT");
        apply("设置基础数据是否可删除失败!");
        // The global must not run ahead of the table: it changes only once the commit has
        // succeeded.
        EXPECT_NE(globals().del_flag, "no");
        apply("设置基础数据是否可删除成功!");
        turn_to_page(8);
        click("cbx_3");
        apply("设置报警标记成功!");
    });
    EXPECT_EQ(globals().del_flag, "no");
    // The whole page is stored, so kc_bj gets a row with false although its box was not touched.
    EXPECT_EQ(option("kc_bj") + option("ph_bj"), QStringList({"false", "true"}));
    in_dialog("w_set_option", [this] {
        EXPECT_EQ(control<QAbstractSpinBox>("em_2").text(), "0.8");
        EXPECT_FALSE(control<CheckBox>("cbx_4").isChecked());
    });
}

TEST_F(Settings, RequiredFieldsMoveBetweenTheListsAndAreStoredWithTheirMovement)
{
    // The text does not end in a comma, and its last name, 出库日期, still turns up among the fields
    // in lb_2. The stored form has a comma after every name, as the result below shows.
    sql("insert into table_option values ('销售出库', '领料人,出库日期')");
    in_dialog("w_set_option", [this] {
        turn_to_page(4);
        click("cb_3"); // no movement is chosen
        pick("ddlb_1", "销售出库");
        click_item("lb_2", "出库单位");
        EXPECT_THAT(control<ListBox>("lb_2").texts(), ElementsAre("出库日期"));
        apply("设置成功");
    });
    EXPECT_THAT(option("销售出库"), ElementsAre("出库单位,领料人,"));
    // The click on cb_3 before a movement was chosen has stored nothing.
    EXPECT_THAT(option(""), ElementsAre());
}

TEST_F(Settings, OptionsThatCannotBeReadAreToldAndReadAgainInPlaceOfBeingStoredOver)
{
    sql("insert into table_option values ('kc_bj', 'true'), ('ph_bj', 'true'), ('销售出库', '出库日期,')");
    const auto options_readable = [this](bool readable) {
        sql(readable ? "alter table options_away rename to table_option"
                     : "alter table table_option rename to options_away");
    };
    const auto ticked = [this](const QString& name) { return control<CheckBox>(name).isChecked(); };
    options_readable(false);
    expect_box("提示", "失败1");
    in_dialog("w_set_option", [&] {
        // The table is back, but the dialog still shows the empty state from its failed reading.
        options_readable(true);
        turn_to_page(8);
        EXPECT_FALSE(ticked("cbx_2") || ticked("cbx_3"));
        // Reads the page instead of storing it. Storing the unticked boxes would have overwritten
        // both true values with false.
        click("cb_3");
        EXPECT_TRUE(ticked("cbx_2") && ticked("cbx_3"));
        click("cbx_3");
        apply("设置报警标记成功!");

        turn_to_page(4);
        // The same for the list of a movement: it fails on being picked, and the next attempt to
        // store reads it instead.
        options_readable(false);
        expect_box("提示", "失败2");
        pick("ddlb_1", "销售出库");
        EXPECT_THAT(control<ListBox>("lb_2").texts() + control<ListBox>("lb_3").texts(), ElementsAre());
        options_readable(true);
        click("cb_1"); // which closes only after storing
        EXPECT_TRUE(is_open("w_set_option"));
        EXPECT_THAT(control<ListBox>("lb_2").texts(), ElementsAre("出库单位"));
        EXPECT_THAT(control<ListBox>("lb_3").texts(), ElementsAre("出库日期"));
    });
    EXPECT_EQ(option("kc_bj") + option("ph_bj") + option("销售出库"), QStringList({"true", "false", "出库日期,"}));
}

TEST_F(Settings, PrinterSettingsAreCheckedWrittenAndShownAgain)
{
    in_dialog("w_setprinter", [this] {
        pick("ddlb_1", "PDF");
        click("rb_1");
        fill("em_paper_width_fp", "4192");
        // 4192 is refused and 4191 accepted, so 4191 is the widest paper allowed.
        expect_box("提示", "发票纸宽不在有效范围内!");
        click("cb_1");
        fill("em_paper_width_fp", "4191");
        // The ledger printer is none: its paper cannot be read, so none is set with the invoice printer's code.
        expect_box("提示", "取打印大小失败2!9");
        expect_box("提示", "设置完毕!");
        click("cb_1");
    });
    EXPECT_EQ(read_lines("setprint.ini"), QStringList({"PDF", "931", "4191", "", "2800", "2800", "1"}));
    EXPECT_EQ(globals().printerlist[1], "PDF");
    in_dialog("w_setprinter", [this] {
        EXPECT_EQ(text_of("ddlb_1"), "PDF");
        EXPECT_TRUE(control<RadioButton>("rb_1").isChecked());
    });
}

TEST_F(Settings, APrinterFileThatCannotBeWrittenTouchesNoPrinter)
{
    const auto lines_of = [](const QString& path) { return read_lines(path).value_or(QStringList{"unreadable"}); };
    // Both states are taken before the dialog opens, for comparison after the failed save.
    const QStringList printers = lines_of("printers.ini");
    const auto printerlist = globals().printerlist;
    // A folder in its place stops the writing for any user; a read-only file would not stop root.
    ASSERT_TRUE(QFile::remove("setprint.ini") && QDir().mkdir("setprint.ini"));
    in_dialog("w_setprinter", [this] {
        pick("ddlb_1", "PDF");
        pick("ddlb_2", "PDF");
        click("rb_2");
        fill("em_paper_width_fp", "2100");
        expect_box("提示", "保存失败!无法写入文件setprint.ini(磁盘已满或没有写入权限)");
        click("cb_1");
    });
    // setprint.ini is the file that fails, yet printers.ini and the global list are unchanged too:
    // nothing is applied before the writing has succeeded.
    EXPECT_EQ(lines_of("printers.ini"), printers);
    EXPECT_EQ(globals().printerlist, printerlist);
}

TEST_F(Settings, ABillGetsItsFormatAndThePreviewFollowsIt)
{
    open("w_print_bill_setup");
    fail_statement("from print_setup");
    expect_box("提示信息", "在第0行…");
    choose_in("dw_1", 1, "bill_name", "结算单");
    // The second choice replaces the first, and only 结帐单 is stored at the end.
    choose_in("dw_1", 1, "bill_name", "结帐单");
    choose_in("dw_2", 1, "dataobject", "单据打印");
    click("dw_2", 1, "left1");
    type("1500");
    press(Qt::Key_Return);
    // The preview takes the margin as soon as Enter is pressed, before anything is saved.
    EXPECT_EQ(grid("dw_3").definition().print.margins.left(), 1500);
    EXPECT_EQ(grid("dw_3").row_count(), 3);
    screenshot("w_print_bill_setup_margins");
    expect_box("", "保存成功");
    click("cb_3");
    // The format is chosen by its label, 单据打印, but stored under the name of its data object.
    EXPECT_THAT(rows("select bill_name, dataobject, orientation, left1 from print_setup"),
                ElementsAre("结帐单|dw_velmora_jz_print|1|1500"));
}

TEST_F(Settings, TheFilterDialogActsOnItsCallersRowsAndTakesValuesAsValues)
{
    Grid& stock = open_grid();
    const auto codes = [&] {
        QStringList all;
        for (int row = 1; row <= stock.row_count(); ++row)
            all << stock.text(row, "code");
        return all.join(' ');
    };
    const auto confirm_with = [&](const QString& value) {
        click("dw_1", 1, "value");
        press(Qt::Key_A, Qt::ControlModifier);
        type(value);
        click("cb_1");
    };
    open_window("w_filter", {.object = &stock})->bring_to_front();
    settle();
    // Read as part of an expression this would match every row. Taken as a plain value it matches
    // none.
    confirm_with("x' or '1'='1");
    EXPECT_EQ(codes(), "");
    choose_in("dw_1", 1, "column_name", "单价");
    choose_in("dw_1", 1, "compare", ">");
    click("rb_2");
    confirm_with("9");
    EXPECT_EQ(codes(), "03 01");
    EXPECT_TRUE(control("dw_1").geometry().contains(control("dw_2").geometry())); // in front of the conditions
    screenshot("w_filter_chosen");
    confirm_with("9 or 1=1");
    // The addition does not widen the result to all rows; the two priced above 9 remain.
    EXPECT_EQ(codes(), "03 01");

    // The grid's window closes while the dialog is still open. From here on stock must not be
    // used, so the last check looks at the dialog's own dw_2.
    find_window("w_stock")->close();
    settle();
    click("cb_5");
    EXPECT_EQ(grid("dw_2").row_count(), 4);
}

// The filter dialog has the keys as soon as it opens, as every dialog has; 增加 takes them on to the condition that it
// adds, also when Enter in the last column adds it.
TEST_F(Settings, TheFilterDialogTakesTheKeysAndGivesThemToTheConditionThatItAdds)
{
    Grid& stock = open_grid();
    open_window("w_filter", {.object = &stock});
    settle();
    ASSERT_EQ(QApplication::activeWindow(), find_window("w_filter"));
    EXPECT_EQ(focused(), "dw_1");
    // Two tabs lead from the first column to the value, and Alt+Z adds the next condition and
    // gives it the keys.
    type("\t\t9");
    press(Qt::Key_Z, Qt::AltModifier);
    type("\t\t1");
    press(Qt::Key_Z, Qt::AltModifier);
    screenshot("w_filter_added");
    // After the 2, a tab goes on to the last column, where Enter adds the fourth condition. The 3
    // is typed there.
    type("\t\t2\t\n\t\t3\t");
    EXPECT_EQ(shown("dw_1", {"value"}), QStringList({"9", "1", "2", "3"}));
    EXPECT_EQ(grid("dw_1").current_row(), 4);
    click("cb_2");
}

// Tab in the open list of 比较 keeps the highlighted comparison and goes on to 值, which takes the keys after it.
TEST_F(Settings, TheFilterDialogGoesOnFromTheOpenListOfComparisonsByTab)
{
    Grid& stock = open_grid();
    open_window("w_filter", {.object = &stock})->bring_to_front();
    settle();
    choose_in("dw_1", 1, "column_name", "单价");
    click("dw_1", 1, "compare"); // which opens its list
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    press(Qt::Key_Down);
    press(Qt::Key_Down); // from = past <> to >
    press(Qt::Key_Tab);
    // The keys must reach the value cell. If they stayed with the comparison, 25 would not be
    // entered and the filter would not leave the single row 03.
    press(Qt::Key_A, Qt::ControlModifier);
    type("25");
    press(Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(stock.row_count(), 1);
    EXPECT_EQ(stock.text(1, "code"), "03");
}

TEST_F(Settings, TheSortDialogAnswersKeysThatItsCallerAccepts)
{
    Grid& stock = open_grid();
    // Gives the name column a heading that begins with the heading of the price column, so that
    // mixing them up would show in the answer.
    stock.object("name_t").text = "单价合计";
    in_dialog("w_sort",
              [this] {
                  // 单价 is dragged twice but gives one key, and 编码 is dragged back out, so two keys
                  // remain.
                  for (const char* heading : {"单价合计", "单价", "单价", "编码"})
                      drag("lb_1", heading, "lb_2");
                  drag("lb_2", "编码", "lb_1");
                  click("rb_2");
                  screenshot("w_sort_chosen");
                  click("cb_1");
              },
              {.object = &stock});
    // rb_2 makes both keys descending, and price comes first although it was dragged after name.
    EXPECT_EQ(globals().message.text, "price D, name D");
    EXPECT_TRUE(stock.set_sort(globals().message.text));
    EXPECT_EQ(stock.text(1, "code"), "03");
}

} // namespace
