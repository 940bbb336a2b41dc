/*
 * Follows a dish from its category through the dish list to its make-up, with the searches and
 * printouts on the way. The windows build on each other's stored rows: the dish entered under
 * category 04 is the one the make-up window later finds by name. Lines get into the make-up from
 * the tree by double click or from the search box by code or initials. Other tests cover missing
 * categories, goods that are not single articles, and lines that opening the window clears away.
 */
#include "basic/goods/goods_test.h"
#include "support/painted_texts.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;

class Dishes : public GoodsTest {
protected:
    // Names a printer up front, so that the print buttons print at once and do not ask for the
    // setup.
    Dishes() { globals().printerlist[2] = "PDF"; }

    // The steps must be registered before the click that opens the search window. They run later,
    // so the name is captured by value. The leading line break moves from the first field to the
    // one for the name.
    void choose_dish(const QString& part_of_name)
    {
        when_opened("w_find_pc_cp", [this, part_of_name] {
            screenshot("w_find_pc_cp");
            type("\n" + part_of_name);
            click("cb_1");
        });
        click("cb_4");
    }

    QStringList lines() { return shown("dw_1", {"goods_goods_name", "goods_unit"}); }
};

TEST_F(Dishes, ACategoryADishAndItsMakeUpAreEnteredFoundAndPrinted)
{
    open("w_cplb");
    click("cb_4");
    // Row 3 already has the code 03, so the save is refused until the new category gets 04.
    type("03\n甜品");
    save_expecting("第4行与第3行…");
    retype(4, "typecode", "04");
    // Removes the category 凉菜, which the printout below must no longer contain.
    click("dw_1", 2, "b_1");
    save_expecting("保存成功");
    screenshot("w_cplb");
    click("cb_2");
    EXPECT_THAT(last_print(), AllOf(Includes("04 甜品"), testing::Not(Includes("凉菜"))));
    press(Qt::Key_Escape);

    open("w_cpmx");
    EXPECT_THAT(shown("dw_1", {"dish_name"}), ElementsAre("时令果盘", "豪华果盘"));
    screenshot("w_cpmx");
    click("dw_2", 3, "typename");
    click("cb_4");
    // The category's 04 stands in the code already, so typing 01 gives 0401.
    type("01\n蜜汁葡萄");
    save_expecting("保存成功");
    EXPECT_THAT(rows("select * from dish where typecode = '04'"), ElementsAre("0401|蜜汁葡萄|04||0|1"));
    click("cb_2");
    screenshot_print("dishes");
    EXPECT_THAT(last_print(), Includes("0401 蜜汁葡萄"));
    retype(1, "dish_code", "0501");
    save_expecting("第1行,请不要更改前2位");
    press(Qt::Key_Escape);

    open("w_pc");
    choose_dish("葡萄");
    double_click_item("tv_1", "葡萄");
    // A second double click on the same article must not add a second line; the list further down
    // has 葡萄 once.
    double_click_item("tv_1", "葡萄");
    screenshot("w_pc_tree");
    EXPECT_THAT(texts_out_of_view(grid("dw_1")), testing::IsEmpty()); // the lines' units and 删除 in sight
    click("cbx_1");
    // The initials find 蜂蜜, Enter takes it over as a line, and the text after the break goes into
    // the unit of that line.
    type("FM\n勺");
    fill("sle_1", "02");
    press(Qt::Key_Down);
    EXPECT_TRUE(grid("dw_3").is_selected(2));
    double_click("dw_3", 2, "goods_name");
    screenshot("w_pc_list");
    EXPECT_THAT(texts_out_of_view(grid("dw_1")), testing::IsEmpty());
    EXPECT_THAT(lines(), ElementsAre("葡萄|千克", "蜂蜜|勺", "花生米|克"));
    // Takes off the line added last, so 花生米 is missing from the stored make-up.
    press(Qt::Key_Delete);
    save_expecting("保存成功");
    EXPECT_THAT(rows("select goods_iden, goods_unit from dish_detail where dish_code = '0401' order by 1"),
                ElementsAre("010103|千克", "0203|勺"));
}

TEST_F(Dishes, WithoutCategoriesOnlyClosingWorks)
{
    sql("delete from dish_type");
    // This setting hides the delete button in the rows, independently of the missing categories.
    globals().del_flag = "no";
    open("w_cpmx");
    for (const char* button : {"cb_2", "cb_3", "cb_4", "cb_5"})
        EXPECT_FALSE(control(button).isEnabled()) << button;
    EXPECT_FALSE(grid("dw_1").object("b_1").visible);
    click("cb_close");
    EXPECT_FALSE(is_open("w_cpmx"));
}

TEST_F(Dishes, TheMakeUpNeedsADishAndTakesNoCategory)
{
    open("w_pc");
    expect_box("提示:", "请先选择菜品名称!");
    double_click_item("tv_1", "西瓜");
    EXPECT_EQ(focused(), "cb_4");
    choose_dish("时令");
    expect_box("提示:", "不是明细!");
    double_click_item("tv_1", "水果");

    // 0102 is the category 肉类. Its name appears at once, but the save refuses the line because
    // only single articles may be part of a dish.
    retype(1, "goods_iden", "0102");
    save_expecting("第1行不是明细", "提示:");
    EXPECT_THAT(lines(), ElementsAre("肉类|千克", "哈密瓜|千克"));
    press(Qt::Key_F5);
    // When the check for single articles cannot be run, the save has to fail instead of letting
    // the lines through.
    fail_statement("from goods where goods_iden");
    save_expecting("保存失败");

    // The apostrophe must reach the query as part of the text. A search without a result leaves
    // the lines on screen, though the box further down shows that no dish counts as chosen any
    // more.
    choose_dish("没有'这个");
    EXPECT_THAT(lines(), ElementsAre("西瓜|千克", "哈密瓜|千克"));
    click("cbx_1");
    type("x'\n"); // matches nothing, so Enter is silent
    press(Qt::Key_Backspace);
    expect_box("提示:", "请先选择菜品名称!");
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), "sle_1");
}

TEST_F(Dishes, OpeningTheMakeUpDropsTheLinesOfCategoriesAllOrNone)
{
    // Turns two articles used in dishes into categories, so their lines no longer belong in a
    // make-up.
    sql("update goods set is_mx = 'N' where goods_iden in ('010101', '0202')");
    // One failure hits the first delete, the other the commit after the deletes. In both cases the
    // six lines must still be there, since a partial clean-up would leave a dish half changed.
    for (const auto& [failing, message] :
         {std::pair{"delete from dish_detail", "010101清理配菜明细表失败…"}, {"COMMIT", "清理配菜明细表失败…"}}) {
        fail_statement(failing);
        expect_box("提示信息,", message);
        open("w_pc");
        EXPECT_THAT(rows("select count(*) from dish_detail"), ElementsAre("6"));
        press(Qt::Key_Escape);
    }
    open("w_pc");
    EXPECT_THAT(rows("select goods_iden from dish_detail order by 1"),
                ElementsAre("010102", "010201", "010202", "0203"));
}

} // namespace
