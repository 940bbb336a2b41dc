#include "support/painted_texts.h"
#include "support/pixels.h"
#include "support/stock_fixture.h"

#include <QAbstractItemModelTester>
#include <QScrollBar>
#include <QTableView>

namespace {

/// Ruled and banded grids take input alike.
class GridInput : public StockFixture, public testing::WithParamInterface<Layout::Style> {
protected:
    Grid& list = open_grid(stock_list(GetParam()));
};

INSTANTIATE_TEST_SUITE_P(Styles, GridInput, testing::Values(Layout::Style::ruled, Layout::Style::banded));

TEST_P(GridInput, EditsFiltersSortsAndSavesByKeyboard)
{
    find_window("w_stock")->key += [&](Key pressed) {
        if (pressed == Qt::Key_F3)
            list.set_filter("unit_type = :unit", {{"unit", "p"}});
        if (pressed == Qt::Key_F4)
            list.set_sort("price d");
    };
    press(Qt::Key_Down);
    type("\t可乐\t9.5\t\t ");
    EXPECT_EQ(shown("dw_1", {"name", "price", "unit_type", "sold"}).at(1), "可乐|9.50|听|Y");
    screenshot(GetParam() == Layout::Style::ruled ? "grid_ruled" : "grid_banded");

    press(Qt::Key_F3);
    press(Qt::Key_F4);
    EXPECT_EQ(shown("dw_1", {"code"}), (QStringList{"03", "01"}));
    press(Qt::Key_Tab, Qt::ShiftModifier);
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(cell(), "1 price");
    type("200");
    press(Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(stored(), (QStringList{"01|啤酒|p|12.5|Y", "02|可乐|t|9.5|Y", "03|红酒|p|200|Y", "04|tea|x|null|N"}));
}

TEST_P(GridInput, TypedTextStaysWithItsRow)
{
    list.object("name").limited_to(8);
    click("dw_1", 2, "name");
    press(Qt::Key_A, Qt::ControlModifier);
    type("lemonade!!");
    control("cb_save").setFocus();
    EXPECT_EQ(list.text(2, "name"), "cola");
    list.delete_row(1);
    list.set_sort("code d");
    EXPECT_EQ(shown("dw_1", {"code", "name"}), (QStringList{"04|tea", "03|红酒", "02|lemonade"}));

    click("dw_1", 1, "name");
    type("x");
    list.delete_row(1);
    EXPECT_TRUE(list.accept_text());
    EXPECT_EQ(shown("dw_1", {"name"}), (QStringList{"红酒", "lemonade"}));

    type("x");
    list.retrieve();
    EXPECT_TRUE(list.accept_text());
    EXPECT_FALSE(list.has_changes());
}

TEST_P(GridInput, AChangeHandlerMayMoveOrDeleteTheEditedRow)
{
    list.itemchanged +=
        [&](const Cell& at) { return at.text == "gone" ? !list.delete_row(at.row) : !list.set_sort("code d"); };
    type("\tgin\t");
    EXPECT_EQ(shown("dw_1", {"name"}), (QStringList{"tea", "红酒", "cola", "gin"}));
    click("dw_1", 2, "name");
    type("gone\t");
    EXPECT_EQ(shown("dw_1", {"name"}), (QStringList{"tea", "cola", "gin"}));
}

TEST_P(GridInput, ARefusedTextKeepsTheCellAndIsNeverStored)
{
    int errors = 0;
    list.itemerror += [&] { return ++errors > 0; };
    list.itemchanged += [](const Cell& changed) { return changed.text == "13" ? 1 : changed.text == "14" ? 2 : 0; };
    type("\t\t");
    for (const char* refused : {"1x", "1234567", "13"}) {
        press(Qt::Key_A, Qt::ControlModifier);
        type(refused);
        press(Qt::Key_Tab);
        press(Qt::Key_Down);
        click("dw_1", 3, "name");
        EXPECT_EQ(cell(), "1 price") << refused;
        EXPECT_FALSE(list.save());
    }
    EXPECT_GT(errors, 0);
    press(Qt::Key_A, Qt::ControlModifier);
    type("14\t");
    EXPECT_EQ(cell(), "1 unit_type");
    EXPECT_FALSE(list.has_changes());
}

TEST_P(GridInput, EventsComeInOrder)
{
    QStringList heard;
    list.editchanged += [&](const Cell& at) { heard << "typed " + at.text; };
    list.itemchanged += [&](const Cell& at) {
        list.accept_text();
        heard << "changed " + at.column;
    };
    list.clicked += [&](const Hit& hit) { heard << "clicked " + hit.name(); };
    list.rowfocuschanged += [&](int row) { heard << QString("row %1").arg(row); };
    list.itemfocuschanged += [&](const Cell& at) { heard << QString("cell %1 %2").arg(at.row).arg(at.column); };
    type("7");
    click("dw_1", 3, "name");
    EXPECT_EQ(heard.join(", "), "typed 7, clicked name, changed code, cell 3 name, row 3");

    list.doubleclicked += [&](const Hit& hit) { heard << QString("twice %1").arg(hit.row); };
    double_click("dw_1", 2, "name");
    EXPECT_EQ(heard.count("twice 2"), 1);
}

TEST_P(GridInput, ButtonsBoxesAndListsWorkByMouse)
{
    list.buttonclicked += [&] { list.delete_row(list.current_row()); };
    click("dw_1", 3, "b_drop");
    click("dw_1", 2, "sold");
    click("dw_1", 3, "unit_type");
    pick("dw_1", "瓶");
    click("cb_save");
    EXPECT_EQ(stored(), (QStringList{"01|啤酒|p|12.5|Y", "02|cola|t|8|Y", "04|tea|p|null|N"}));
}

TEST_P(GridInput, TextBeingTypedTakesTheColoursOfItsCell)
{
    for (const char* name : {"name", "price"})
        list.object(name).colored_by("if(getrow() = currentrow(), rgb(0, 0, 255), rgb(0, 0, 0))");
    list.object("name").on(QColor(0, 255, 0));
    const auto picture_of = [&](int row, const QString& column) {
        return list.grab(list.reveal(row, column)).toImage();
    };
    const int caret_width = 2; // the caret inverts what lies under it, as the system's does, and so is dark on white

    click("dw_1", 2, "name");
    type("WWWW");
    const QImage in_green = picture_of(2, "name");
    EXPECT_EQ(most_common_color(in_green), QColor(0, 255, 0));
    EXPECT_GT(count_pixels(in_green, is_blue), 20);
    EXPECT_LE(count_columns(in_green, is_dark), caret_width);
    screenshot(GetParam() == Layout::Style::ruled ? "grid_ruled_typing" : "grid_banded_typing");

    press(Qt::Key_Tab);
    type("77");
    const QImage in_row = picture_of(2, "price");
    EXPECT_EQ(most_common_color(in_row), most_common_color(picture_of(2, "code")));
    EXPECT_GT(count_pixels(in_row, is_blue), 10);
    EXPECT_LE(count_columns(in_row, is_dark), caret_width);
}

// Tab comes back into the grid at the current row's first field, and Shift+Tab at its last, also where the grid is the
// only stop; so every round visits every field.
TEST_P(GridInput, TabSkipsProtectedCellsLeavesAtTheEndAndComesBackAtTheStart)
{
    for (const char* name : {"code", "unit_type", "sold"})
        list.object(name).protected_if("if(isrownew(), 0, 1)");
    click("dw_1", 3, "price");
    type("\t");
    EXPECT_EQ(cell(), "4 name");
    type("\t\t");
    EXPECT_EQ(focused(), "cb_save");
    type("\t");
    EXPECT_EQ(focused() + ' ' + cell(), "dw_1 4 name");
    click("dw_1", 1, "name");
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "cb_save");
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused() + ' ' + cell(), "dw_1 1 price");
    control("cb_save").hide();
    click("dw_1", 1, "name");
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused() + ' ' + cell(), "dw_1 1 price");
    click("dw_1", 4, "sold");
    EXPECT_FALSE(list.has_changes());
}

TEST_P(GridInput, AValueThatItsListLacksShowsTheColumnOfItsRowThatItNames)
{
    const auto painted = [&] {
        QStringList texts;
        for (const PaintedText& text : painted_texts(list))
            texts << text.text;
        return texts;
    };
    EXPECT_EQ(painted().count("x"), 1);
    list.object("unit_type").unlisted_from("name"); // tea's unit is none of the choices
    EXPECT_EQ(painted().count("x"), 0);
    EXPECT_EQ(painted().count("tea"), 2);
    EXPECT_EQ(shown("dw_1", {"unit_type"}), (QStringList{"瓶", "听", "瓶", "tea"}));
    list.print();
    EXPECT_THAT(last_print(), Includes("04 tea tea"));
    EXPECT_EQ(list.value(4, "unit_type"), "x");
}

TEST_P(GridInput, AWideGridKeepsItsFooterSentenceTogetherAndItsTotalUnderItsColumn)
{
    list.change_definition().add(
        Band::footer, {text_element("hint_1", "提示:").at(4, 0, 40), text_element("hint_2", "勾选").at(44, 0, 40)});
    find_window("w_stock")->resize(1300, 400);
    settle();
    EXPECT_EQ(list.reveal(0, "hint_1").width(), 40);
    EXPECT_EQ(list.reveal(0, "hint_2").left(), list.reveal(0, "hint_1").right() + 1);
    EXPECT_NEAR(list.reveal(0, "total").left(), list.reveal(1, "price").left(), 2);
    EXPECT_NEAR(list.reveal(0, "total").right(), list.reveal(1, "price").right(), 2);
}

// A column that fits its values widens to the longest that it shows, and what stands right of it moves; a window that
// prefers the grid's whole width grows with it, in sight on the screen; once the value is gone, the column is as
// designed again.
TEST_F(StockFixture, AFittingColumnWidensToItsLongestValueAndNarrowsAgainWhenItIsGone)
{
    Layout layout = stock_list();
    layout.widen("name", -100); // designed for names of two characters
    layout.fitting = {{"name"}};
    ScratchWindow::define("w_fitting", Window::Kind::separate, [layout](ScratchWindow& window) {
        window.resize(300, 200);
        auto* list = window.add<Grid>("dw_1");
        list->set_connection(sqlca());
        list->set_layout(layout);
        window.setLayout(down({grow(list)}));
        window.prefer_width(*list, list->whole_width());
        window.open += [list] { list->retrieve(); };
    });
    Window& window = *open("w_fitting");
    Grid& list = grid("dw_1");
    const auto area = [&](const QString& name) { return list.definition().find(name)->area; };
    EXPECT_EQ(area("name").width(), 40);

    sql("update stock set name = '长长长长长长长长' where code = '03'"); // all the characters that a name takes
    list.retrieve();
    settle();
    EXPECT_GT(area("name").width(), 8 * 12);
    EXPECT_EQ(area("price").left(), area("name").right() + 1);
    EXPECT_EQ(area("name_t").width(), area("name").width()); // its heading
    EXPECT_EQ(area("total").left(), area("price").left());   // what stands under a column moves
    EXPECT_GE(list.width(), list.whole_width());
    EXPECT_THAT(cut_short_cells(list), testing::IsEmpty());
    EXPECT_EQ(list.findChild<QTableView*>()->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));

    sql("update stock set name = '红酒' where code = '03'");
    list.retrieve();
    EXPECT_EQ(area("name").width(), 40);
    EXPECT_EQ(area("price").x(), 80 + 40);
}

// Every list column of stored or computed values fits what its rows show, with no window asking for it: designed for
// short values, a column widens to a value read or typed longer, its total included, and narrows again once the long
// value is gone; a column that shows no text, as a check box or a button, keeps its width.
TEST_F(StockFixture, EveryListColumnFitsTheValuesThatItsRowsShowAsTheyAreReadAndTyped)
{
    Layout layout = stock_list();
    layout.widen("code", -70);
    layout.widen("name", -100);
    layout.widen("price", -60); // for prices of two figures, as the total is
    layout.widen("sold", -40);
    Grid& list = open_grid(layout);
    const auto width_of = [&](const QString& name) { return list.definition().find(name)->area.width(); };
    EXPECT_GT(width_of("code"), 10);  // "01" does not fit in 10
    EXPECT_EQ(width_of("name"), 40);  // "红酒" does in 40
    EXPECT_GT(width_of("price"), 30); // nor does the total 208.50 in 30
    EXPECT_EQ(width_of("total"), width_of("price"));
    EXPECT_EQ(width_of("sold"), 20);
    EXPECT_THAT(cut_short_cells(list), testing::IsEmpty());

    const int name_before = width_of("name");
    click("dw_1", 2, "name");
    press(Qt::Key_A, Qt::ControlModifier);
    type("长长长长长长长长");
    press(Qt::Key_Tab);
    settle();
    EXPECT_GT(width_of("name"), 8 * 12);
    EXPECT_EQ(list.definition().find("price")->area.left(), list.definition().find("name")->area.right() + 1);
    EXPECT_THAT(cut_short_cells(list), testing::IsEmpty());

    list.set_value(2, "name", "cola");
    EXPECT_EQ(width_of("name"), name_before);
}

// Scrolled across to its last column, a grid narrower than its columns still shows what stands under no column of its
// footer: a button at its designed place, and a sentence past the last column moved in, in one piece. A total stays
// under its column.
TEST_P(GridInput, AGridScrolledAcrossKeepsWhatStandsUnderNoColumnInSight)
{
    list.change_definition().add(Band::footer, {button_element("b_more", "更多").at(4, 0, 60, 24),
                                                text_element("hint_1", "共").at(470, 0, 20),
                                                text_element("hint_2", "4件").at(490, 0, 30)});
    find_window("w_stock")->resize(360, 400);
    settle();
    const QRect last_column = list.reveal(1, "b_drop");
    ASSERT_LT(last_column.left(), list.definition().find("b_drop")->area.left() - 100) << "the grid scrolls across";
    QStringList heard;
    list.buttonclicked += [&](const Hit& hit) { heard << hit.name(); };
    click("dw_1", 0, "b_more");
    EXPECT_EQ(heard, QStringList{"b_more"});
    EXPECT_EQ(list.reveal(0, "b_more").left(), list.frameWidth() + 4);
    const QRect hint_1 = list.reveal(0, "hint_1");
    const QRect hint_2 = list.reveal(0, "hint_2");
    EXPECT_LT(hint_2.right(), last_column.right() + 2);
    EXPECT_EQ(hint_1.right() + 1, hint_2.left());
    EXPECT_EQ(list.reveal(1, "b_drop"), last_column) << "nothing in the footer scrolled the grid back";
    EXPECT_NEAR(list.reveal(0, "total").left(), list.reveal(1, "price").left(), 2);
    screenshot(GetParam() == Layout::Style::ruled ? "grid_ruled_scrolled" : "grid_banded_scrolled");
}

using GridModel = StockFixture;

TEST_F(GridModel, StaysConsistentThroughEveryChange)
{
    Grid& list = open_grid();
    QAbstractItemModel* model = list.findChild<QTableView*>()->model();
    const QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const std::function<void()> changes[] = {
        [&] { list.insert_row(2); },
        [&] { list.set_value(2, "name", "gin"); },
        [&] { list.delete_row(1); },
        [&] { list.set_sort("name d"); },
        [&] { list.set_filter("price > 1"); },
        [&] { list.object("price").visible = false; },
        [&] { list.reset(); },
        [&] { list.retrieve(); },
    };
    for (const auto& change : changes) {
        change();
        settle();
        EXPECT_EQ(model->rowCount(), list.row_count());
    }
}

} // namespace
