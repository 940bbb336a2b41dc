/*
 * Works the windows for goods and base data as a user would and compares the stored rows after
 * each save. The goods window combines a tree, whose chosen item decides the parent of new rows,
 * with a grid of that item's children. The base data window keeps one grid on each tab page and
 * saves just the page in front. Failing statements are arranged before the click that runs them,
 * to show that a save is undone as a whole and can be repeated.
 */
#include "basic/goods/goods_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GoodsCatalogue : public GoodsTest {
protected:
    // Collects the labels that carry picture 2, the mark of the chosen item, in the order the tree
    // returns them. More than one label means that an earlier mark was not taken back.
    QStringList marked()
    {
        QStringList labels;
        const Tree& tree = control<Tree>("tv_1");
        for (const TreeHandle handle : tree.descendants_of()) {
            if (tree.item(handle)->picture == 2)
                labels << tree.item(handle)->label;
        }
        return labels;
    }
};

TEST_F(GoodsCatalogue, AddsUnderTheClickedItemWhichBecomesACategoryAndStaysChosen)
{
    // These two rows name each other as parent, so neither leads up to a root. Opening the window
    // must still come to an end.
    sql("insert into goods (goods_iden, f_goods_iden, goods_name) values ('8', '9', '环'), ('9', '8', '路')");
    open("w_goods");
    EXPECT_EQ(control<Tree>("tv_1").descendants_of().size(), 13U);
    // Nothing is chosen in the tree yet, so there is no parent for a new row and none is added.
    click("cb_4");
    EXPECT_EQ(grid("dw_1").row_count(), 0);
    click_item("tv_1", "水果");
    screenshot("w_goods");
    click_item("tv_1", "花生米");
    EXPECT_THAT(marked(), ElementsAre("花生米"));

    click("cb_4");
    click("cb_3"); // an untouched row is no change
    click("cb_5");
    click("cb_4");
    // The code starts with the parent's 0201, so "01" completes it to 020101. The empty entry
    // passes over the parent's code, which is already filled in.
    type("01\n\n红皮花生\nhphs\n克");
    // Makes the step fail that turns 0201 into a category. The new row must then be missing as
    // well, or it would hang under an item still marked as a single article.
    fail_statement("is_mx = 'N'");
    save_expecting("保存失败");
    EXPECT_THAT(rows("select * from goods where f_goods_iden = '0201'"), IsEmpty());
    save_expecting("保存成功");
    EXPECT_THAT(rows("select * from goods where goods_iden like '0201%' order by 1"),
                ElementsAre("0201|02|0201|花生米|hsm|N|克", "020101|0201|0201|红皮花生|hphs|Y|克"));
    EXPECT_EQ(grid("dw_1").row_count(), 0);
    EXPECT_EQ(control<Tree>("tv_1").descendants_of().size(), 14U);
    // The grid is empty after the save, but the tree's choice has survived it: listing again shows
    // the new child without another click.
    click("cb_5");
    EXPECT_THAT(shown("dw_1", {"goods_name"}), ElementsAre("红皮花生"));
}

TEST_F(GoodsCatalogue, RefusesEmptyRepeatedAndForeignCodes)
{
    open("w_goods");
    click_item("tv_1", "干货调料");
    for (const auto& [code, message] : {std::pair{" ", "第3行的\"类别编码\"应填入数据"},
                                        {"0201", "第3行与第1行…"},
                                        {"0103", "第3行,请不要更改前2位"}}) {
        retype(3, "goods_iden", code);
        save_expecting(message);
    }
    // The refusal left the first two digits of 0103 selected, so typing replaces just these and
    // gives 0203.
    type("02"); // over the selected prefix
    EXPECT_EQ(grid("dw_1").edit_text(), "0203");
    press(Qt::Key_Escape);
    EXPECT_FALSE(is_open("w_goods"));
}

TEST_F(GoodsCatalogue, DeletesOnlyGoodsThatAreNeitherInStockNorInADish)
{
    // One article with two stock rows: the empty second row must not hide the five in the first.
    sql("insert into stock_base (goods_iden, sl) values ('010103', 5), ('010103', 0)");
    open("w_goods");
    click_item("tv_1", "水果");
    // The new code is only on screen. Deleting still finds the dish that uses the article, so the
    // check goes by the stored code.
    retype(1, "goods_iden", "010109");
    expect_box("提示:", "配菜中已经使用了此种物品!");
    press(Qt::Key_Delete);
    press(Qt::Key_F5);
    expect_box("提示:", "当前库存中此种物品还有数额!,要删除请确保库存数量为零!");
    click("dw_1", 3, "b_1");

    sql("update stock_base set sl = 0");
    // The first Delete cannot read the stock and therefore keeps the row; the second one can, and
    // removes it.
    fail_statement("stock_base");
    expect_box("提示:", "无法检查…");
    press(Qt::Key_Delete);
    press(Qt::Key_Delete);
    save_expecting("保存成功");
    EXPECT_THAT(rows("select goods_iden, goods_name from goods where f_goods_iden = '0101' order by 1"),
                ElementsAre("010101|西瓜", "010102|哈密瓜"));
}

class BaseData : public GoodsTest {
protected:
    /// The module that keeps the units lies above this library.
    BaseData()
    {
        register_layout("dw_unit", [] {
            Layout layout{.query = "select unit_code from basic_unit order by unit_code",
                          .columns = {{"unit_code", ColumnType::text(10), Column::Role::key}},
                          .update_table = "basic_unit"};
            layout.add_columns({{"编号", 80, field("unit_code").editable(10)}});
            return layout;
        });
    }

    // Pages count from 1 and tab indexes from 0, so page 3 is index 2.
    void show_page(int page)
    {
        control<QTabWidget>("tab_1").setCurrentIndex(page - 1);
        settle();
    }
};

TEST_F(BaseData, SavesOnlyThePageThatIsShown)
{
    open("w_some");
    screenshot("w_some");
    EXPECT_EQ(focused(), "cb_4"); // so that Enter adds a shift at once
    press(Qt::Key_Return);
    // With just an untouched new row there is nothing to save, so no box appears. Once row 1 is
    // edited, the same empty row 3 is checked and refused.
    click("cb_3");
    retype(1, "shift_name", "早班");
    save_expecting("第3行的\"班次编号\"应填入数据");
    press(Qt::Key_Delete);
    EXPECT_EQ(focused(), "cb_3");

    show_page(2);
    click("cb_4");
    type("3\n林芳");
    // After the failed commit the typed row still counts as new, so a second click stores it
    // without retyping.
    fail_statement("COMMIT");
    save_expecting("保存失败");
    save_expecting("保存成功");
    EXPECT_THAT(rows("select * from dish_oper where dish_oper_code = '3'"), ElementsAre("3|林芳"));
    // The name typed on page 1 is still waiting there: saving page 2 has not written it.
    EXPECT_THAT(rows("select shift_name from shift order by shift_code"), ElementsAre("晚班", "夜班"));
    click("dw_2", 1, "b_1");
    EXPECT_THAT(shown("dw_2", {"dish_oper_code"}), ElementsAre("2", "3"));
    // The row was removed on screen only, so reading the page again brings it back.
    press(Qt::Key_F5);
    EXPECT_EQ(grid("dw_2").row_count(), 3);

    show_page(3);
    click("cb_4");
    type("01");
    save_expecting("第10行与第1行:    \r\n\"计量单位编号\"有重复,请修改");
    // The refused row on page 3 does not stand in the way of saving page 1.
    show_page(1);
    save_expecting("保存成功");
    EXPECT_THAT(rows("select shift_name from shift order by shift_code"), ElementsAre("早班", "夜班"));
}

TEST_F(BaseData, PrintsThroughTheSetupAndClosesTheCategoriesWithItself)
{
    open("w_cplb");
    open("w_some");
    // Without a printer the print button shows a box and then opens the printer setup, so both
    // have to be expected before the click.
    globals().printerlist.clear();
    expect_box("提示：", "没有设置打印机 或 设置打印机失败!");
    when_opened("w_setprint", [] { find_window("w_setprint")->close(); });
    click("cb_2");
    ASSERT_TRUE(grid("dw_1").print());
    screenshot_print("shifts");
    EXPECT_THAT(last_print(), testing::AllOf(Includes("制表人: system"), Includes("夜班")));
    // Escape closes the base data window, which takes the category window opened before it along.
    press(Qt::Key_Escape);
    EXPECT_FALSE(is_open("w_some") || is_open("w_cplb"));
}

} // namespace
