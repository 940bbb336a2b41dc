/*
 * Opens the sheet templates with test layouts and checks their common behaviour, their trees and
 * tab captions, and a few single controls. Most tests go through open_with, which registers a
 * descendant, opens it and retrieves dw_1. Trees are compared as one line of text made by outline,
 * which shows nesting and order together.
 */
#include "basic/controls/n_vertical.h"
#include "basic/controls/ue_plat_text.h"
#include "basic/library.h"
#include "basic/templates/w_basci_tree_two.h"
#include "basic/templates/w_basic_input.h"
#include "basic/templates/w_basic_tab.h"
#include "basic/templates/w_basic_tree_one.h"
#include "basic/templates/w_basic_two.h"
#include "basic/templates/w_connect_wait.h"
#include "support/hands.h"
#include "support/stock_fixture.h"

#include <QTabBar>

namespace {

class SheetTemplates : public StockFixture {
protected:
    /// Opens a descendant whose grids have these layouts, and retrieves `dw_1`.
    template<class Template>
    Template& open_with(const std::map<QString, Layout>& layouts)
    {
        // The layouts are captured by value because the factory is stored and runs later, when the
        // window is opened. Registering under the same name again is what lets one test go through
        // several templates.
        register_window("w_descendant", WindowClass{[layouts]() -> Window* {
                            Window* window = new Template;
                            // Each name has to belong to a grid of the template: the result of
                            // findChild is dereferenced unchecked, and the cast throws for another
                            // kind of control.
                            for (const auto& [name, layout] : layouts)
                                dynamic_cast<Grid&>(*window->findChild<QWidget*>(name)).set_layout(layout);
                            return window;
                        }});
        auto& window = dynamic_cast<Template&>(*open("w_descendant"));
        grid("dw_1").retrieve();
        return window;
    }

    // Runs the same steps on any template and leaves its window closed, so that the next call can
    // open another under the same name. The last argument tells whether a click on a row also
    // selects it.
    template<class Template>
    void check_basics(const QString& name, const QString& title, bool click_selects)
    {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(open_with<Template>({{"dw_1", stock_list()}}).windowTitle(), title);
        EXPECT_EQ(focused(), "cb_4");
        click("dw_1", 2, "name");
        EXPECT_EQ(grid("dw_1").is_selected(2), click_selects);
        type("x");
        press(Qt::Key_Return);
        EXPECT_EQ(cell(), "2 price");
        screenshot(name);
        click("cb_3");
        press(Qt::Key_Escape, Qt::ShiftModifier);
        EXPECT_FALSE(is_open("w_descendant"));
        // The x typed over the name must not have reached the database by the time the window is
        // closed.
        EXPECT_EQ(rows("select name from stock where code = '02'"), QStringList{"cola"});
    }

    /// 01 and 02 at the top, 03 under 01, and 04 under a parent that is not there.
    static Layout goods_rows()
    {
        // The parent is made up from the code, as the query shows. Row 04 names parent 99, which
        // no row has, so it is missing from the outlines below.
        return {.query = "select code, case code when '03' then '01' when '04' then '99' else '' end, name "
                         "from stock order by code",
                .columns = {{"goods_iden", ColumnType::text()},
                            {"f_goods_iden", ColumnType::text()},
                            {"goods_name", ColumnType::text()}}};
    }

    // Writes each item as its level followed by its label, parents before children: 2啤酒 3红酒 2cola
    // means that 红酒 lies under 啤酒 and cola beside it.
    QString outline(const QString& name)
    {
        const Tree& tree = control<Tree>(name);
        QStringList items;
        for (const TreeHandle handle : tree.descendants_of())
            items << QString::number(tree.level(handle)) + tree.item(handle)->label;
        return items.join(' ');
    }
};

TEST_F(SheetTemplates, OpenOnTheFirstButtonAndCloseOnEscWithoutSaving)
{
    check_basics<w_basic_input>("w_basic_input", "", true);
    check_basics<w_basic_one>("w_basic_one", "台位设置", true);
    check_basics<w_basic_two>("w_basic_two", "菜品明细", false);
    check_basics<w_basic_tab>("w_basic_tab", "菜品类别设置", true);
    check_basics<w_basic_tree_one>("w_basic_tree_one", "物品设置", false);
    check_basics<w_basci_tree_two>("w_basci_tree_two", "配菜", false);
}

TEST_F(SheetTemplates, TheCaptionOfTheFrontPageIsBlue)
{
    open_with<w_basic_tab>({});
    QTabBar& bar = *control<Tabs>("tab_1").tabBar();
    // Page 0 comes last, so its caption is checked after a switch back from another page.
    for (const int front : {1, 2, 0}) {
        click_at(bar, bar.tabRect(front).center());
        for (int page = 0; page < 3; ++page)
            EXPECT_EQ(bar.tabTextColor(page), QColor(page == front ? Qt::blue : Qt::black));
    }
}

TEST_F(SheetTemplates, TheSelfLoadingTreeGetsItsRowsOnlyWhenLoadedAgain)
{
    open_with<w_basic_tree_one>({{"dw_3", goods_rows()}});
    // Opening the window yields just the root; the goods appear once set_tree_retrieve is called,
    // and tv_1 stays empty even then.
    EXPECT_EQ(outline("tv_2"), "1反对法");
    EXPECT_FALSE(control("dw_3").isVisible());
    control<n_tree>("tv_2").set_tree_retrieve();
    EXPECT_EQ(outline("tv_2"), "1反对法 2啤酒 3红酒 2cola");
    EXPECT_EQ(outline("tv_1"), "");
}

TEST_F(SheetTemplates, TheGoodsTreeIsBuiltAnewOnRequest)
{
    auto& window = open_with<w_basci_tree_two>({{"dw_4", goods_rows()}, {"dw_1", stock_list()}});
    EXPECT_EQ(outline("tv_1"), "");
    window.re_init();
    EXPECT_EQ(outline("tv_1"), "1物品设置选择 2啤酒 3红酒 2cola");
    sql("delete from stock where code = '02'");
    // The second call has to read the database again and clear the old items first; otherwise cola
    // would remain or the other goods would appear twice.
    window.re_init();
    EXPECT_EQ(outline("tv_1"), "1物品设置选择 2啤酒 3红酒");
    click_item("tv_1", "红酒");
    screenshot("w_basci_tree_two_filled");
}

TEST_F(SheetTemplates, TheConnectingBoxStopsAtThreeQuartersAndStays)
{
    register_basic();
    open("w_connect_wait");
    EXPECT_EQ(control<u_progress>("uo_1").iintpercent, 75);
    screenshot("w_connect_wait");
    press(Qt::Key_Escape);
    EXPECT_TRUE(is_open("w_connect_wait"));
}

TEST_F(SheetTemplates, TheCaptionButtonAndTheVerticalBarReportARelease)
{
    ScratchWindow::define("w_spares", Window::Kind::separate, [](ScratchWindow& window) {
        auto* button = window.add<ue_plat_text>("uo_1", "包厢");
        auto* bar = window.add<n_vertical>("st_bar");
        // Pins the bar to its own width, which the layout could otherwise change.
        bar->setFixedWidth(bar->width());
        window.setLayout(across({down({button, gap()}), bar, gap()}));
        // Each handler leaves a visible trace: a release on the button sinks it, a release on the
        // bar lifts it again. The look therefore proves which event arrived.
        button->lbuttonup += [button] { button->of_setchecked(true); };
        bar->buttonup += [button] { button->of_setchecked(false); };
    });
    open("w_spares");
    auto& button = control<ue_plat_text>("uo_1");
    EXPECT_EQ(text_of("uo_1.st_1"), "包厢");
    click("uo_1");
    // Must not undo the checked state that the click has just set.
    button.init_set();
    EXPECT_EQ(button.look(), FlatButton::Look::sunken);
    screenshot("spare_controls");
    click("st_bar");
    EXPECT_EQ(button.look(), FlatButton::Look::flat);
}

} // namespace
