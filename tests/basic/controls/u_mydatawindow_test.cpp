/*
 * Drives a data-entry grid with simulated keys and clicks, then checks the focused cell, selected
 * rows, row order, message boxes and stored rows. The fixture opens the grid as dw_1 and reads it
 * back through codes() for the row order and selection() for the selected rows. The tests set
 * switches on the list itself and then act through the window, so they cover both its settings and
 * its event handling. An expected box has to be announced before the action that raises it. Steps
 * held in tables build on each other: each starts from the state the one before it left.
 */
#include "basic/controls/u_mydatawindow.h"

#include "support/stock_fixture.h"

namespace {

class DataEntryGrid : public StockFixture {
protected:
    QString codes() { return shown("dw_1", {"code"}).join(' '); }

    // Joins the row numbers without a separator, so "13" means rows 1 and 3. That reads
    // unambiguously only while the grid has fewer than ten rows. The walk asks for the next
    // selected row after the last one found and ends when the answer is not above zero.
    QString selection() const
    {
        QString selected;
        for (int row = list.next_selected_row(); row > 0; row = list.next_selected_row(row))
            selected += QString::number(row);
        return selected;
    }

    // Opened while the fixture is constructed, after its base, so a test body starts with the grid
    // already on screen.
    u_mydatawindow& list = open_grid<u_mydatawindow>();
};

TEST_F(DataEntryGrid, EnterAndTheArrowsLeaveACell)
{
    // With enter_tab as the grid opens, Enter goes to the next column of the same row instead of
    // the next row.
    press(Qt::Key_Return);
    EXPECT_EQ(cell(), "1 name");
    press(Qt::Key_Home);
    // Home puts the caret before the first character, so these two steps only walk through the
    // two-character name. The cell is left by the first Right in the loop below, when the caret is
    // already behind the text.
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    EXPECT_EQ(cell(), "1 name");
    for (const char* next : {"1 price", "1 unit_type", "1 sold", "2 code"}) {
        press(Qt::Key_Right);
        EXPECT_EQ(cell(), next);
        // Caret positions count from 1, so the size plus one is the place behind the last
        // character: 3 for "02". Without this step the next Right would move inside the text and
        // stay in the cell.
        list.select_text(static_cast<int>(list.edit_text().size()) + 1, 0);
    }
    // The loop left the caret behind "02". Two steps bring it to the front, and only the third
    // crosses into the last column of the row above.
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    EXPECT_EQ(cell(), "2 code");
    press(Qt::Key_Left);
    EXPECT_EQ(cell(), "1 sold");

    list.enter_tab = false;
    // Key_Enter is the keypad's key, Key_Return above the main one. With enter_tab off the focus
    // moves down within the column.
    press(Qt::Key_Enter);
    EXPECT_EQ(cell(), "2 sold");
    // Walking through cells and placing the caret must not mark a row as changed.
    EXPECT_FALSE(list.has_changes());
}

TEST_F(DataEntryGrid, TheInputMethodFollowsTheColumn)
{
    list.str_chinese = "name";
    list.str_english = "item_code";
    list.itemfocuschanged += [&](const Cell& entered) { list.english_to_chinese(entered.column); };
    // The order matters: price stands in neither list, so it keeps what the column before it left.
    // It is off after code and on after name.
    for (const auto& [column, allowed] :
         {std::pair("code", false), {"price", false}, {"name", true}, {"price", true}}) {
        click("dw_1", 2, column);
        EXPECT_EQ(list.allows_input_method(), allowed) << column;
    }
}

TEST_F(DataEntryGrid, AHeadingSortsUpThenDown)
{
    // Sorting is off until is_sort is set, so this click leaves the rows alone.
    click("dw_1", 0, "price_t");
    EXPECT_EQ(codes(), "01 02 03 04");
    list.is_sort = true;
    // The heading of the buttons names no column, since its name does not end in "_t": it sorts nothing, and the
    // price starts upwards again after it.
    list.object("b_drop_t").name = "price_total";
    // A repeated click on a heading turns the direction round, and another heading starts upwards.
    // Rows 03 and 01 share a unit: they keep the order 03, 01 both upwards and downwards, so equal
    // values must not be swapped by a sort.
    const std::pair<QString, QString> steps[] = {
        {"price_t", "04 02 01 03"},     {"price_t", "03 01 02 04"},     {"price_t", "04 02 01 03"},
        {"price_total", "04 02 01 03"}, {"price_t", "04 02 01 03"},     {"price_t", "03 01 02 04"},
        {"unit_type_t", "03 01 02 04"}, {"unit_type_t", "04 02 03 01"}, {"code_t", "01 02 03 04"}};
    for (const auto& [heading, order] : steps) {
        click("dw_1", 0, heading);
        EXPECT_EQ(codes(), order) << heading.toStdString();
    }
    // A click on a heading arrives as row 0 and must not select anything.
    EXPECT_EQ(selection(), "");
}

TEST_F(DataEntryGrid, ClicksSelectAsTheModeSays)
{
    using enum u_mydatawindow::Selection;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // A Shift range starts at an anchor that Shift itself does not move: after a click on 3, Shift
    // on 2 gives "23" and Shift on 4 gives "34", not "234". Ctrl with Shift acts like Ctrl: row 2
    // is added and becomes the anchor, so Shift on 3 then gives "23". Under none the click on 4
    // leaves the selection alone but still moves the anchor, hence the final "34".
    const std::tuple<u_mydatawindow::Selection, int, Qt::KeyboardModifiers, QString> steps[] = {
        {extended, 2, shift, "12"},
        {extended, 3, {}, "3"},
        {extended, 2, shift, "23"},
        {extended, 4, shift, "34"},
        {extended, 4, ctrl, "3"},
        {extended, 1, ctrl, "13"},
        {extended, 2, ctrl | shift, "123"},
        {extended, 3, shift, "23"},
        {single, 3, ctrl, "3"},
        {single, 3, {}, "3"},
        {toggle, 1, {}, "13"},
        {toggle, 3, {}, "1"},
        {none, 4, {}, "1"},
        {extended, 3, shift, "34"},
    };
    for (const auto& [mode, row, modifiers, selected] : steps) {
        list.lng_select = mode;
        click("dw_1", row, "name", modifiers);
        EXPECT_EQ(selection(), selected);
    }
}

TEST_F(DataEntryGrid, ColoursMarkTheCurrentRowAndColumn)
{
    // No row gets selected by the click below, so a selection highlight cannot interfere with the
    // colours looked for.
    list.lng_select = u_mydatawindow::Selection::none;
    u_mydatawindow::dwf_redtext(list);
    u_mydatawindow::dwf_redxh(list);
    u_mydatawindow::dwf_xh(list);
    list.dwf_cancel_fk();
    list.dwf_setbackcolor("name");
    click("dw_1", 3, "code");
    screenshot("data_entry_colours");

    // Looks for one pixel of the wanted hue in the picture of a cell. Shades of the colour count
    // too, since only the hue must match, while the saturation bound leaves out greyish pixels
    // such as smoothed edges. The single index runs line by line: with a width of 10, pixel 23 is
    // x 3, y 2.
    const auto shows = [&](int row, const QString& column, const QColor& color) {
        const QImage picture = list.grab(list.reveal(row, column)).toImage();
        for (int pixel = 0; pixel < picture.width() * picture.height(); ++pixel) {
            const QColor found = picture.pixelColor(pixel % picture.width(), pixel / picture.width());
            if (found.hue() == color.hue() && found.saturation() > 128)
                return true;
        }
        return false;
    };
    // The click went to the code column, yet blue is expected at the price: the mark covers other
    // cells of the current row. Green belongs to the column name and shows in row 1 as well, which
    // is not current.
    EXPECT_TRUE(shows(3, "price", Qt::blue));
    EXPECT_FALSE(shows(1, "price", Qt::blue));
    EXPECT_TRUE(shows(1, "name", Qt::green));
    EXPECT_FALSE(shows(1, "price", Qt::green));
}

TEST_F(DataEntryGrid, AFailedCheckNamesTheCellAndGoesThere)
{
    // Spaces alone count as empty, a tab does not, and a price of 0 counts as filled in. Rows 3
    // therefore pass both checks, while row 2 fails the first.
    list.set_value(2, "name", "   ");
    list.set_value(3, "name", "\t");
    list.set_value(3, "price", 0);
    EXPECT_TRUE(list.dwf_check_null("name", 3, "名称"));
    EXPECT_TRUE(list.dwf_check_num_null("price", 3, "单价"));

    // The focus is taken off the grid first, so the check below proves that a failure brings back
    // the window's focus and not just the cell.
    control("cb_save").setFocus();
    expect_box("提示", "第2行的\"名称\"应填入数据");
    EXPECT_FALSE(list.dwf_check_null("name", 2, "名称"));
    EXPECT_EQ(focused() + ' ' + cell(), "dw_1 2 name");
    expect_box("提示", "第4行的\"单价\"应填入正确的数据");
    EXPECT_FALSE(list.dwf_check_num_null("price", 4, "单价"));
    EXPECT_EQ(cell(), "4 price");

    expect_box("提示", "请输入正确的\"单价!\"");
    list.dwf_check_num_notset("price", 1, "单价");
    expect_box("提示", "请输入正确的\"单价!\"");
    list.dwf_check_num("price", 2, "单价");
    // Both checks complain in the same words but treat the cell differently: the first leaves
    // 12.50 in place, after the second the price of row 2 is empty.
    EXPECT_EQ(shown("dw_1", {"price"}).first(2), (QStringList{"12.50", ""}));
}

TEST_F(DataEntryGrid, DuplicatesAreFoundByValue)
{
    // The apostrophe would end a quoted literal early if the value were put unescaped into a
    // search expression.
    for (const int row : {1, 2, 3})
        list.set_value(row, "name", "o'clock");
    int second = 0;
    // Row 2 has the same name but another unit, so row 3 matches only row 1. The "*" pair takes no
    // part in the comparison or in the message.
    expect_box("提示", "第3行与第1行:    \r\n\"名称\",\"单位\"有重复,请修改");
    EXPECT_FALSE(list.dwf_check_repeat({{"name", "名称"}, {"*", "*"}, {"unit_type", "单位"}}, 3, &second));
    EXPECT_EQ(second, 1);
    EXPECT_EQ(cell(), "3 name");
    EXPECT_TRUE(list.dwf_check_repeat({{"name", "名称"}, {"unit_type", "单位"}}, 2));

    EXPECT_TRUE(list.dwf_check_repeat_d({{"name", "名称"}}, 1));
    // Here the earlier row is named first and second receives the later one. In the check above,
    // the checked row came first and second received the earlier one.
    expect_box("提示", "第1行与第2行:    \r\n\"名称\"有重复,请修改");
    EXPECT_FALSE(list.dwf_check_repeat_d({{"name", "名称"}}, 2, &second));
    EXPECT_EQ(second, 2);

    // Row 1 now has no price, like row 4. Two nulls do not count as a repetition.
    list.set_value(1, "price", {});
    EXPECT_TRUE(list.dwf_check_repeat({{"price", "单价"}}, 4));
    expect_box(" 提示", "这个参数啷个会是'*'");
    EXPECT_FALSE(list.dwf_check_repeat({{"*", "*"}}, 1));
}

TEST_F(DataEntryGrid, TextStillBeingTypedCountsAsAChange)
{
    // The argument says whether the user is to be asked. Without changes the answer is false and
    // no box appears.
    EXPECT_FALSE(list.dwf_change_count(true));
    type("9");
    EXPECT_TRUE(list.dwf_change_count(false));
    for (const int answer : {yes, no}) {
        expect_box("提示", "数据已发生变化,是否退出?", answer);
        // Agreeing to leave gives false, as if nothing had changed; refusing gives true, so that
        // the caller stays.
        EXPECT_EQ(list.dwf_change_count(true), answer == no);
    }
}

TEST_F(DataEntryGrid, ANewRowIsSavedOnceItsErrorsAreMended)
{
    EXPECT_EQ(list.dwf_insert(), 5);
    // The code repeats that of the first row, but the missing required values are reported first.
    type("01");
    expect_box("提示信息", "可能错误是：有些不能为空的字段没赋值");
    click("cb_save");

    click("dw_1", 5, "name");
    // Each line break is an Enter: "gin" is accepted and the focus moves on, whereas "much" is no
    // number, so the price keeps the focus.
    type("gin\nmuch\n");
    EXPECT_EQ(cell(), "5 price");
    press(Qt::Key_A, Qt::ControlModifier);
    type("30");
    // The required values are there now, so this failure comes from the repeated code 01.
    expect_box("提示信息", "在第5行,可能错误是：…");
    click("cb_save");

    list.set_value(5, "code", "05");
    EXPECT_EQ(list.dwf_insert("name"), 6);
    EXPECT_EQ(cell(), "6 name");
    click("cb_save");
    // Row 6 was inserted but not filled in, so the save passes over it without an error and only
    // row 5 is stored.
    EXPECT_EQ(stored().mid(4), QStringList{"05|gin|null|30|N"});
}

TEST_F(DataEntryGrid, AJoinIsWrittenTableByTable)
{
    ASSERT_TRUE(sqlca().conclude(apply_schema(sqlca(), R"(
        create table if not exists shelf (item_code varchar(4), item varchar(8));
        insert into shelf values ('01', 'top'))")));
    const ColumnType text = ColumnType::text();
    list.set_layout(Layout{.query = "select code, name, item_code, item from stock join shelf on item_code = code",
                           .columns = {{"code", text, {}, "stock.code"},
                                       {"name", text, {}, "stock.name"},
                                       {"item_code", text, {}, "shelf.item_code"},
                                       {"item", text, {}, "shelf.item"}}});
    list.retrieve();
    list.set_value(1, "name", "beer");
    list.set_value(1, "item", "bottom");
    // The list still remembers 'top' as the stored item. A condition on that value would find no
    // row after this statement.
    sql("update shelf set item = 'moved'"); // would fail the update if `item` were taken for a key

    // The table name is matched without regard to case: the columns are declared with "stock".
    EXPECT_TRUE(list.dwf_updatetable("STOCK", "code"));
    EXPECT_TRUE(list.dwf_updatetable("shelf", "item_code"));
    // Each call writes the columns of one table and leaves the rows marked as changed; otherwise
    // the second call would find nothing to write.
    EXPECT_TRUE(list.has_changes());
    ASSERT_TRUE(sqlca().commit());
    EXPECT_EQ(rows("select name, item from stock join shelf on item_code = code"), QStringList{"beer|bottom"});
}

} // namespace
