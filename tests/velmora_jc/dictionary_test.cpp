/*
 * Tests the window that maintains a tree of fees: a click in tv_1 lists an item's children in
 * dw_1, where they are added, changed, deleted and saved. The fixture stores a small tree whose
 * codes extend the code of their parent, such as 0101 under 01. The tests compare what the list
 * shows with what the database holds, so that an edit on screen is told apart from a saved one.
 * Statements are made to fail on purpose to prove that a failed save changes nothing and can be
 * repeated. Expected message boxes are announced before the action that raises them.
 */
#include "basic/windows/w_process_bar.h"
#include "programs/common/libraries.h"
#include "support/cut_texts.h"
#include "support/desktop.h"
#include "support/painted_texts.h"
#include "support/window_test.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class Dictionary : public WindowTest {
protected:
    Dictionary()
    {
        register_libraries();
        sql("insert into basic_unit values ('01', '瓶', '07'), ('02', '听', '07')");
        store("01", "", "酒水");
        store("0101", "01", "啤酒");
        store("010101", "0101", "纯生");
        store("0102", "01", "香槟");
    }

    // The one code fills both item_iden and item_code. Items start as 'Y' in is_mx even when they
    // have children, so a change to 'N' can only come from a save.
    void store(const QString& code, const Value& parent, const Value& name)
    {
        sql("insert into velmora_fy_dictionary (item_iden, item_code, f_item_iden, fy_name, fy_unit, is_mx, is_valid,"
            " price) values (:code, :code, :parent, :name, '01', 'Y', '1', 10)",
            {{"code", code}, {"parent", parent}, {"name", name}});
    }
    void open_at(const QString& label)
    {
        open("w_velmora_dictionary");
        click_item("tv_1", label);
    }
    void retype(int row, const QString& column, const QString& text)
    {
        click("dw_1", row, column);
        // Selecting from the first character over a length beyond these texts and deleting makes
        // an empty new text clear the cell too.
        grid("dw_1").select_text(1, 100);
        press(Qt::Key_Delete);
        type(text);
    }
    void save(const QString& message, const QString& title = "提示")
    {
        expect_box(title, message);
        click("cb_3");
    }
    // Reads the list on screen, including unsaved edits, whereas stored() asks the database.
    QStringList listed() { return shown("dw_1", {"item_iden", "fy_name"}); }
    QStringList stored() { return rows("select item_iden, fy_name, is_mx from velmora_fy_dictionary order by 1"); }
    QString cell() { return QString("%1 %2").arg(grid("dw_1").current_row()).arg(grid("dw_1").current_column()); }

    /// The tree's labels, each indented by its depth; a marked one ends in "*".
    QStringList outline()
    {
        const Tree& tree = control<Tree>("tv_1");
        QStringList lines;
        // The root has level 1 and gets no indent, so 0101 at level 3 is indented by two spaces.
        for (const TreeHandle handle : tree.descendants_of()) {
            const TreeItem item = *tree.item(handle);
            lines << QString(tree.level(handle) - 1, u' ') + item.label + (item.picture == 2 ? "*" : "");
        }
        return lines;
    }
};

TEST_F(Dictionary, TheTreeShowsWhatHangsOnTheTopLevelAndAClickListsItsChildren)
{
    // The quote and the percent sign must act as plain characters in every lookup by code, and a
    // null name still gives a label, "(0'%)".
    store("0'%", "", {});
    store("0'%1", "0'%", "引号");
    store("08", {}, "无父项");
    store("09", "09", "自环");
    open("w_velmora_dictionary");
    EXPECT_THAT(listed(), ElementsAre("0'%|", "01|酒水"));
    // The two listed items and the added row make three.
    click("cb_4");
    EXPECT_EQ(listed().size(), 3) << "the top level that the list opens on is chosen";

    click_item("tv_1", "啤酒(0101)");
    click_item("tv_1", "夜总会费用设置");
    click_item("tv_1", "(0'%)");
    // Item 08 has a null parent and 09 is its own, so neither hangs on the top level or appears.
    // The marks stay on both clicked items; the root gets none although it was clicked as well.
    EXPECT_THAT(outline(), ElementsAre("夜总会费用设置", " (0'%)*", "  引号(0'%1)", " 酒水(01)", "  啤酒(0101)*",
                                       "   纯生(010101)", "  香槟(0102)"));
    retype(1, "fy_name", "改动");
    // This row goes straight to the database, so it can only appear after a fresh read. F5 does
    // that read and drops the unsaved name without asking.
    store("0'%2", "0'%", "别处");
    press(Qt::Key_F5);
    EXPECT_THAT(listed(), ElementsAre("0'%1|引号", "0'%2|别处"));
    EXPECT_FALSE(is_open("w_process_bar"));
}

TEST_F(Dictionary, WhatCouldNotBeReadAtTheOpeningIsReadAtTheNextClick)
{
    // Only one statement fails, so the click on the root can read what the opening could not.
    fail_statement("from velmora_fy_dictionary");
    expect_box("提示信息", "在第0行,可能错误是：rehearsed failure…");
    open("w_velmora_dictionary");
    click_item("tv_1", "夜总会费用设置");
    EXPECT_THAT(outline(),
                ElementsAre("夜总会费用设置", " 酒水(01)", "  啤酒(0101)", "   纯生(010101)", "  香槟(0102)"));
    EXPECT_THAT(listed(), ElementsAre("01|酒水"));
}

/// An item's unit comes from a list of its own. While that cannot be read, 保存 tells the failure, not an empty unit.
TEST_F(Dictionary, UnitsThatCannotBeReadAreToldAtTheSaveAsAFailureAndNotAsAnEmptyUnit)
{
    bool failing = true;
    // Statements fail as long as the flag is set, so the opening, the click and the save each
    // announce the failure.
    fail_statements_while("from basic_unit", failing);
    expect_box("提示信息", "在第0行,可能错误是：rehearsed failure…");
    open("w_velmora_dictionary");
    expect_box("提示信息", "在第0行,可能错误是：rehearsed failure…");
    click_item("tv_1", "酒水(01)");
    retype(2, "fy_name", "干香槟");
    save("在第0行,可能错误是：rehearsed failure…", "提示信息");
    EXPECT_THAT(stored(), testing::Contains("0102|香槟|Y"));

    // The typed name is still in the list and is saved without being entered again, and the item
    // keeps its unit 01.
    failing = false;
    save("保存成功");
    EXPECT_THAT(rows("select fy_name, fy_unit from velmora_fy_dictionary where item_iden = '0102'"),
                ElementsAre("干香槟|01"));
}

TEST_F(Dictionary, TheWaitPopupStopsOneRetrievalOnly)
{
    open("w_velmora_dictionary");
    bool stop = true;
    // The handler stays attached for later retrievals, but the exchange yields true only once, so
    // the second one runs through.
    grid("dw_1").retrievestart += [&] {
        if (std::exchange(stop, false))
            find_window<w_process_bar>()->cb_1->click();
    };
    click_item("tv_1", "酒水(01)");
    // The row that had arrived before the stop is kept, and cb_5 then reads both.
    EXPECT_THAT(listed(), ElementsAre("0101|啤酒"));
    click("cb_5");
    EXPECT_THAT(listed(), ElementsAre("0101|啤酒", "0102|香槟"));
}

TEST_F(Dictionary, AnItemIsEnteredFromTheKeyboardAndMakesItsParentACategory)
{
    open_at("香槟(0102)");
    click("cb_4");
    click("cb_3"); // the prefilled row alone is no change
    // Leaving the untouched new row raises no question either.
    click("cb_5");
    click("cb_4");
    // Each Return moves to the next cell. The new row is prefilled with the parent's code 0102, so
    // typing 01 makes 010201. Nothing is typed for the second cell, and item_code is saved equal
    // to item_iden.
    for (const char* text : {"01", "", "桃红'%", "th", "粉红"}) {
        type(text);
        press(Qt::Key_Return);
    }
    QList<QComboBox*> units = control("dw_1").findChildren<QComboBox*>();
    // The grid may hold hidden drop-downs for other columns, so only the visible one is taken.
    units.removeIf([](const QComboBox* list) { return !list->isVisible(); });
    ASSERT_EQ(units.size(), 1);
    EXPECT_EQ(units[0]->view()->minimumWidth(), 3 * units[0]->width()); // unit names are longer than their cell
    pick("dw_1", "听");
    press(Qt::Key_Return);
    type("588.5");
    save("保存成功");

    // The save writes two rows: the new item, and its parent 0102, whose is_mx turns from Y to N
    // because it now has a child.
    EXPECT_THAT(rows("select * from velmora_fy_dictionary where item_iden like '0102%' order by item_iden"),
                ElementsAre("0102|0102|香槟|null|01|N|1|null|01|10|null|null",
                            "010201|010201|桃红'%|粉红|02|Y|1|th|0102|588.5|null|null"));
    // The root carries another label once a save has rebuilt the tree.
    EXPECT_EQ(outline().first(), "费用设置选择");
    EXPECT_EQ(outline().last(), "   桃红'%(010201)");
    click("cb_4");
    EXPECT_THAT(listed(), IsEmpty());
}

TEST_F(Dictionary, WhatTheWindowOpensOnIsSavedAndCancelledAsAfterAClickOnTheRoot)
{
    open("w_velmora_dictionary");
    retype(1, "remark", "常备");
    press(Qt::Key_Return);
    expect_box("提示", "是否要放弃所修改的数据？", yes);
    click("cb_5");
    EXPECT_THAT(shown("dw_1", {"remark"}), ElementsAre(""));
    // This time the text is saved without Return, so the save has to take over what is still in
    // the cell editor.
    retype(1, "remark", "常备");
    save("保存成功");
    EXPECT_THAT(rows("select remark from velmora_fy_dictionary where item_iden = '01'"), ElementsAre("常备"));
    // Saved, the window chooses nothing until the next click, as it does after a saving click.
    click("cb_4");
    EXPECT_THAT(listed(), IsEmpty());
}

TEST_F(Dictionary, EachRefusalLeadsToItsCellAndLosesNothing)
{
    const QStringList before = stored();
    open_at("酒水(01)");
    // Items 0101 and 0102 fill rows 1 and 2, so the new one is row 3, the row named by the
    // messages below.
    click("cb_4");
    save("第3行的【费用名称】不能为空");
    type("白酒");
    save("第3行的【单位】不能为空");
    pick("dw_1", "瓶");

    // The third case shows that trailing blanks do not hide a code equal to its parent's. In the
    // fourth, 0203 lacks the prefix 01 of its category.
    const struct {
        QString code, title, message;
    } refusals[] = {
        {"  ", "提示", "第3行的【编码】不能为空"},
        {"01", "提示:", "编码不能与父项编码相同!"},
        {"01 ", "提示:", "编码不能与父项编码相同!"},
        {"0203", "提示", "第3行,请不要更改前2位"},
    };
    for (const auto& [code, title, message] : refusals) {
        retype(3, "item_iden", code);
        // The cursor is moved away first, so that finding it in row 3 afterwards proves that the
        // refusal brought it back.
        click("dw_1", 2, "pym");
        save(message, title);
        EXPECT_EQ(cell(), "3 item_iden");
    }
    type("01"); // over the selected prefix
    EXPECT_EQ(grid("dw_1").edit_text(), "0103");

    // Two rows now claim 0103, which the database rejects, so two boxes follow: its error for row
    // 3, then the failed save.
    retype(2, "item_iden", "0103");
    expect_box("提示信息", "在第3行…");
    save("保存失败");
    retype(2, "item_iden", "0104");
    // Item 0101 still has the stored child 010101, so changing its code is refused, as this would
    // cut the child off.
    retype(1, "item_iden", "0109");
    save("此数据项有子项,请先删除其子项目.", "提示：");
    EXPECT_EQ(stored(), before);

    retype(1, "item_iden", "0101");
    // The column takes 20 characters, so 5 of the 25 are dropped and the save succeeds.
    retype(3, "fy_name", QString(25, u'酒'));
    save("保存成功");
    EXPECT_THAT(stored(), ElementsAre("01|酒水|N", "0101|啤酒|Y", "010101|纯生|Y", "0103|" + QString(20, u'酒') + "|Y",
                                      "0104|香槟|Y"));
}

TEST_F(Dictionary, AFailedSaveChangesNothingAndCanBeRepeated)
{
    const QStringList before = stored();
    open_at("酒水(01)");
    retype(2, "item_iden", "0105");
    // Each round breaks another statement that the save needs: the count of children, the change
    // of the parent to 'N', and the commit. The new code 0105 stays in the list throughout, so the
    // last save succeeds without retyping.
    for (const char* step : {"count(*)", "is_mx = 'N'", "COMMIT"}) {
        fail_statement(step);
        save("保存失败");
        EXPECT_EQ(stored(), before) << step;
    }
    save("保存成功");
    EXPECT_THAT(stored(), ElementsAre("01|酒水|N", "0101|啤酒|Y", "010101|纯生|Y", "0105|香槟|Y"));
}

TEST_F(Dictionary, OnlyAnItemWithoutStoredChildrenIsDeleted)
{
    open_at("酒水(01)");
    // The check for children has to use the stored code 0101. Nothing hangs on the typed 0177, so
    // a check by that would let the deletion through.
    retype(1, "item_iden", "0177");
    press(Qt::Key_Return);
    expect_box("提示：", "此数据项有子项,请先删除其子项目.");
    click("dw_1", 0, "b_1");
    click("dw_1", 2, "fy_name");
    // When the count itself fails, the item is kept, as it is not known whether it has children.
    fail_statement("count(*)");
    expect_box("提示：", "无法检查…");
    click("dw_1", 0, "b_1");
    EXPECT_EQ(listed().size(), 2);

    expect_box("提示", "是否要放弃所修改的数据？", yes);
    click("cb_5");
    click("dw_1", 2, "fy_name");
    click("dw_1", 0, "b_1");
    // A deletion counts as an unsaved change: the database still holds 0102 until the save, and
    // after it cb_2 closes without a question.
    expect_box("提示", "是否要放弃所修改的数据？", no);
    click("cb_2");
    save("保存成功");
    EXPECT_THAT(stored(), ElementsAre("01|酒水|N", "0101|啤酒|Y", "010101|纯生|Y"));
    click("cb_2");
    EXPECT_FALSE(is_open("w_velmora_dictionary"));
}

// A fee of the longest name, 拼音码, 俗名 and 备注 that the dictionary takes shows whole in the list, which scrolls
// across to what lies right of its name where the screen lacks the room, and in the tree, which is as wide as its
// labels need, also of the longest name and code at the fifth level, where the screen has the room.
TEST_F(Dictionary, ShowsAFeeOfTheLongestNameWholeInItsListAndTree)
{
    const QString name = "芝华士十八年苏格兰威士忌礼盒装七百毫升瓶";
    const QString longest_code = "01010101010101010101";
    store("01010101", "010101", "四级");
    // Codes, unlike names, grow by level; this one jumps from 8 to all 20 characters at the fifth
    // level.
    store(longest_code, "01010101", name);
    sql("update velmora_fy_dictionary set fy_name = :name, fy_ename = :name, remark = :name, pym = 'mmmmmmmmmm'"
        " where item_iden = '010101'",
        {{"name", name}});
    Window& dictionary = *open("w_velmora_dictionary");
    // Each click gives access to the level below, and the last one returns to 啤酒, so that the item
    // with the longest name is listed and not its children.
    click_item("tv_1", "酒水(01)");
    click_item("tv_1", "啤酒(0101)");
    click_item("tv_1", name + "(010101)");
    click_item("tv_1", "啤酒(0101)");
    ASSERT_THAT(listed(), ElementsAre("010101|" + name));
    Grid& list = grid("dw_1");
    for (const char* column : {"fy_name", "pym", "fy_ename", "remark"}) {
        list.reveal(1, column);
        EXPECT_THAT(cut_short_cells(list), IsEmpty()) << column;
    }
    // Scrolled across to 备注, the list keeps D 删除 in sight below it.
    const QRect remark = list.reveal(1, "remark");
    // Revealing the button must not scroll the list back, which the unchanged place of the remark
    // confirms.
    EXPECT_TRUE(list.rect().contains(list.reveal(0, "b_1")));
    EXPECT_EQ(list.reveal(1, "remark"), remark);
    EXPECT_THAT(cut_texts(dictionary.outer()), IsEmpty());
    // Where the pane's edge cuts a label, as on a narrow screen, the pointer resting on it shows it whole.
    auto& tree = control<Tree>("tv_1");
    // Waits until an earlier tooltip is gone, so that a leftover is not taken for the answer, then
    // sends the hover event straight to the tree. An empty result means that no tooltip came up.
    const auto tooltip_of = [&](const QString& code) {
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        const QPoint center = tree.reveal(tree.find_data(code)).center();
        QHelpEvent rest(QEvent::ToolTip, center, tree.viewport()->mapToGlobal(center));
        QCoreApplication::sendEvent(tree.viewport(), &rest);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    const bool is_wide = test_screen_size().width() >= 1366;
    for (const QString& code : {QString("010101"), longest_code})
        EXPECT_EQ(tooltip_of(code), is_wide ? "" : name + "(" + code + ")") << qPrintable(code);
    // A short label fits at either width, so it never needs a tooltip.
    EXPECT_EQ(tooltip_of("0101"), "");
    if (is_wide) {
        EXPECT_EQ(tree.horizontalScrollBar()->maximum(), 0) << "every label is whole in the pane";
        EXPECT_THAT(cut_short_cells(list), IsEmpty());
        EXPECT_TRUE(list.rect().contains(list.reveal(1, "pym")));
    }
    screenshot("dictionary_longest_name");
    click("cb_1");
    EXPECT_THAT(last_print(), AllOf(Includes(name + " mmmmmmmmmm " + name), Not(Includes("…"))));
    screenshot_print("dictionary_longest_name");

    // A fifth-level item, whose code and 助记码 take all their 20 characters: whole in their columns, which widen for
    // them alone.
    click_item("tv_1", name + "(010101)");
    click_item("tv_1", "四级(01010101)");
    ASSERT_THAT(listed(), ElementsAre(longest_code + "|" + name));
    EXPECT_THAT(cut_short_cells(list), IsEmpty());
    EXPECT_THAT(cut_texts(dictionary.outer()), IsEmpty());
    if (is_wide) {
        EXPECT_TRUE(list.rect().contains(list.reveal(1, "item_code")));
    }
    screenshot("dictionary_longest_code");
}

// A unit of the longest name that a unit takes shows whole in the drop-down of units: in its open list, also where no
// listed item has it, and in the editor's field of an item that has it.
TEST_F(Dictionary, TheDropDownOfUnitsShowsAUnitOfTheLongestNameWhole)
{
    const QString unit = "七百毫升玻璃瓶装礼盒一盒十二支原装进口酒"; // the 20 characters of basic_unit.unit_name
    sql("insert into basic_unit values ('03', :unit, '07')", {{"unit", unit}});
    sql("update velmora_fy_dictionary set fy_unit = '03' where item_iden = '0102'");
    Window& dictionary = *open("w_velmora_dictionary");
    // One drop-down serves the column in both categories, so it can be looked up once, before any
    // cell is opened.
    auto& units = *dictionary.findChild<Grid*>("dw_1")->findChild<QComboBox*>();
    // 啤酒 lists only 010101 with unit 01, so the width of the list may not depend on the units in
    // use; 酒水 contains 0102, which has the long one.
    for (const QString category : {"啤酒(0101)", "酒水(01)"}) {
        SCOPED_TRACE(category.toStdString());
        click_item("tv_1", category);
        click("dw_1", 1, "fy_unit");
        ASSERT_TRUE(units.view()->isVisible());
        EXPECT_THAT(cut_texts(*units.view()->window()), IsEmpty());
        EXPECT_THAT(painted_run(*units.view()), Includes(unit));
        press(Qt::Key_Escape);
    }
    click("dw_1", 2, "fy_unit");
    // Escape folds the list but leaves the editor in the cell, whose field is what is measured
    // next.
    press(Qt::Key_Escape);
    EXPECT_FALSE(units.view()->isVisible());
    ASSERT_TRUE(units.isVisible());
    QStringList field;
    for (const PaintedText& painted : painted_texts(units, true)) {
        const bool is_whole = painted.inked.right() <= painted.room.right() + 1 && painted.room.contains(painted.inked);
        // The edge where a text is cut becomes part of the compared string, so a failure tells the
        // place.
        field << painted.text + (is_whole ? "" : " cut at " + QString::number(painted.room.right()));
    }
    EXPECT_THAT(field, ElementsAre(unit));
    screenshot("dictionary_longest_unit");
}

TEST_F(Dictionary, TheListIsPrintedAndTheBarSharesOutTheWidth)
{
    // The fixture's rows are removed first, leaving the sample venue's fees and units alone in
    // both tables.
    sql("delete from velmora_fy_dictionary");
    sql("delete from basic_unit");
    load_sample_venue();
    open_at("饮料(02)");
    click("dw_1", 3, "fy_name");
    screenshot("dictionary");
    click("cb_1");
    EXPECT_THAT(last_print(), Includes("0204 0204 鲜榨橙汁 xzcz 杯 28.00"));
    screenshot_print("dictionary_print");

    const int tree_width = control("tv_1").width();
    const int list_width = control("dw_1").width();
    QWidget* bar = &control("st_vertical");
    QTest::mousePress(bar, Qt::LeftButton, {}, {0, 20});
    QTest::mouseMove(bar, {60, 20});
    // Positions are relative to the bar: once it has followed the pointer by 60, its own 0 is
    // where the pointer stands.
    QTest::mouseRelease(bar, Qt::LeftButton, {}, {0, 20});
    settle();
    EXPECT_EQ(control("tv_1").width(), tree_width + 60);
    EXPECT_EQ(control("dw_1").width(), list_width - 60);

    retype(1, "fy_name", "改动");
    press(Qt::Key_Return);
    // Escape closes the window without asking, even with an unsaved name in the list.
    press(Qt::Key_Escape);
    EXPECT_FALSE(is_open("w_velmora_dictionary"));
}
