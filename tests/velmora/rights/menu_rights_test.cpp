/*
 * Applies menu rights to a newly built main menu and compares the catalogue tables and the items
 * left to choose with fixed expectations. The fixture's constructor applies the rights once, so
 * app and all_menu are filled before a test body starts. The functions that take no menu, such as
 * read_write_all_menu, work on the menu that was applied last. The last test brings a small tree
 * of its own.
 */
#include "velmora/rights/menu_rights.h"

#include "programs/common/libraries.h"
#include "support/window_test.h"
#include "velmora/menus/main_menus.h"
#include "velmora/menus/menu_design.h"
#include "velmora/rights/menu_catalogue.h"

namespace {

using testing::ElementsAre;

class MenuRights : public WindowTest {
protected:
    MenuRights()
    {
        register_libraries();
        apply_menu_rights(*menu);
    }

    // The doubled quote stores the id o'neil, which would break a statement that pastes ids into
    // its text.
    void grant(const QString& table, const QString& item, const QString& main_menu = "m_velmora_main_menu")
    {
        sql("insert into " + table + " (userid, menu_name, app_menu_name) values ('o''neil', :item, :menu)",
            {{"item", item}, {"menu", main_menu}});
    }

    void apply_for(const QString& userid)
    {
        globals().gstruserid = userid;
        apply_menu_rights(*menu);
    }

    /// The items below the top level that can be seen and chosen.
    QStringList offered() const
    {
        QStringList ids;
        // Looks at the second level alone, so titles and third-level items are not in the result.
        for (const auto& top : menu->items()) {
            for (const auto& item : top->items()) {
                if (item->is_visible() && item->is_enabled())
                    ids << item->id();
            }
        }
        return ids;
    }

    std::unique_ptr<MenuItem> menu = m_velmora_main_menu();
};

TEST_F(MenuRights, TheAdministratorRecordsTheModuleAndItsVisibleItems)
{
    apply_for("system");

    EXPECT_THAT(rows("select * from app"), ElementsAre("07|null|夜总会|m_velmora_main_menu|0"));
    EXPECT_THAT(rows("select count(*) from all_menu"), ElementsAre("25"));
    EXPECT_THAT(rows("select count(*) from all_menu where f_menu_name = ''"), ElementsAre("7"));
    // Positions also count the items that are not recorded, which leaves gaps such as 1, 4, 5.
    EXPECT_THAT(rows("select menu_name, menu_order from all_menu where f_menu_name in ('m_1', 'm_15') order by 2"),
                ElementsAre("m_3|1", "m_19|4", "m_20|5", "m_9|9", "m_10|10"));
    EXPECT_THAT(rows("select menu_text from all_menu where menu_name = 'm_14'"), ElementsAre("计费结帐\tF4"));
}

TEST_F(MenuRights, ASuspendedModuleStaysSoAndADoubledOneIsReplaced)
{
    sql("update app set flag = '1'");
    EXPECT_TRUE(read_write_all_menu());
    EXPECT_THAT(rows("select flag from app"), ElementsAre("1"));

    // With the row already there this makes two rows for 07. One row with flag 0 replaces both,
    // and 03 keeps its flag.
    sql("insert into app (code, flag) values ('07', '1'), ('03', '1')");
    EXPECT_TRUE(read_write_all_menu());
    EXPECT_THAT(rows("select code, flag from app order by code"), ElementsAre("03|1", "07|0"));
}

TEST_F(MenuRights, AFailureIsShownAndLeavesTheFormerCatalogue)
{
    sql("update all_menu set userid = 'former'");
    // The flag adds a further 07 row first, which leads to the delete and insert on app. These
    // cases come last because the extra rows stay in the table.
    const std::vector<std::tuple<bool, QString, QString>> failures{
        {false, "from app", "查询夜总会模块失败"},       {false, "delete from all_menu", "删除以前的权限菜单失败"},
        {false, "insert into all_menu", "失败1"},        {false, "COMMIT", "保存权限菜单失败"},
        {true, "delete from app", "删除夜总会模块失败"}, {true, "insert into app", "插入夜总会模块失败"},
    };
    for (const auto& [doubled, statement, what] : failures) {
        if (doubled)
            sql("insert into app (code) values ('07')");
        const QStringList modules = rows("select count(*) from app");
        fail_statement(statement);
        expect_box("提示", what + ",可能的原因是:\r\n…");
        EXPECT_FALSE(read_write_all_menu());
        EXPECT_THAT(rows("select count(*) from all_menu where userid = 'former'"), ElementsAre("25"));
        EXPECT_EQ(rows("select count(*) from app"), modules);
    }
}

TEST_F(MenuRights, AnOperatorKeepsOnlyWhatThisModuleGrantsHim)
{
    sql("insert into app (code, app_menu_name) values ('03', 'm_other')");
    for (const char* item : {"m_14", "m_19", "m_8", "m_unknown"})
        grant("x_single_app_menu", item);
    grant("x_single_app_menu", "m_20", "m_other");

    // m_20 is granted for another menu and m_unknown is no item of this one, so neither shows,
    // while m_7 stays without a grant.
    apply_for("o'neil");
    EXPECT_THAT(offered(), ElementsAre("m_14", "m_19", "m_7"));
    EXPECT_TRUE(menu->find("m_2")->is_visible());

    menu->restore();
    // This call does not tell the modules apart, so the grant of m_20 for m_other counts too.
    set_x_single_grand_menu();
    EXPECT_THAT(offered(), ElementsAre("m_14", "m_19", "m_20", "m_7"));

    // When the grants cannot be read, the operator gets none of them instead of the whole menu.
    fail_statement("x_set_menu");
    apply_for("o'neil");
    EXPECT_THAT(offered(), ElementsAre("m_7"));
}

TEST_F(MenuRights, GrantsFromTheRunningMenuHideOrOnlyGrey)
{
    grant("single_app_menu", "m_18");
    globals().gstruserid = "o'neil";

    set_grand_menu();
    EXPECT_THAT(offered(), ElementsAre("m_18"));
    EXPECT_TRUE(menu->find("m_14")->is_visible());

    // Where the call before only greyed m_14, this one hides it.
    set_single_grand_menu();
    EXPECT_THAT(offered(), ElementsAre("m_18"));
    EXPECT_FALSE(menu->find("m_14")->is_visible());
}

TEST_F(MenuRights, ReachThreeLevelsAndSpareUnrestrictedItems)
{
    const MenuEntry second = group("second", "二", {group("third", "三", {{"fourth", "四"}})});
    MenuItem deep(group("root", {}, {group("u_top", "一", {group("u_free", "用", {{"below", "下"}}), second})}));

    apply_menu_rights(deep);
    // u_free takes position 1 without being recorded, so second gets 2. The fourth level is not
    // recorded either.
    EXPECT_THAT(rows("select menu_name, f_menu_name, menu_order from all_menu order by 1"),
                ElementsAre("second|u_top|2", "third|second|1", "u_top||1"));

    globals().gstruserid = "nobody";
    apply_menu_rights(deep);
    for (const QString id : {"u_top", "u_free", "below", "second", "third", "fourth"})
        EXPECT_EQ(deep.find(id)->is_enabled(), id != "second" && id != "third") << qPrintable(id);
}

} // namespace
