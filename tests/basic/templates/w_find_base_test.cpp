/*
 * Drives a search dialog whose list in dw_1 narrows with each key typed into the conditions in
 * dw_2. The helper find opens the dialog, runs the given steps in it and returns what it left in
 * the global message: the code of the chosen row, or a star if there is none. The steps have to
 * close the dialog themselves.
 */
#include "basic/templates/w_find_base.h"

#include "support/stock_fixture.h"

namespace {

class w_find_stock : public w_find_base {
public:
    // Takes the layout by value because it is changed to read-only before use.
    explicit w_find_stock(Layout list)
    {
        list.read_only = true;
        dw_1->set_layout(list);
        Layout conditions{.style = Layout::Style::banded,
                          .columns = {{"code", ColumnType::text(4)}, {"name", ColumnType::text(8)}}};
        conditions.add(Band::detail, {text_element("code_t", "编码").at(4, 4, 40),
                                      field("code").editable(10).bordered().at(48, 4, 140),
                                      text_element("name_t", "名称").at(4, 34, 40),
                                      field("name").editable(20).bordered().at(48, 34, 140)});
        dw_2->set_layout(conditions);
        // Names the column whose value in the chosen row is handed back.
        istrcol = "code";
    }
};

class FindBase : public StockFixture {
protected:
    /// What the dialog hands back after these steps.
    QString find(std::function<void()> steps)
    {
        register_window("w_find_stock", WindowClass{[]() -> Window* { return new w_find_stock(stock_list()); }});
        // Registered before the window opens, as the steps run inside it. They may refer to locals
        // of the caller, because they are finished when find returns.
        when_opened("w_find_stock", std::move(steps));
        open_window("w_find_stock");
        settle();
        return globals().message.text;
    }
    QString listed() { return shown("dw_1", {"code"}).join(' '); }
};

TEST_F(FindBase, NarrowsByEveryConditionAndStartsAfresh)
{
    const QString found = find([&] {
        EXPECT_EQ(listed(), "01 02 03 04");
        click("dw_2", 1, "name");
        type("酒");
        EXPECT_EQ(listed(), "01 03");
        screenshot("w_find_base");
        click("dw_2", 1, "code");
        // Conditions match anywhere in the text and add up: 酒 leaves 01 and 03, and of these only
        // 03 contains a 3.
        type("3");
        EXPECT_EQ(listed(), "03");
        press(Qt::Key_Backspace);
        EXPECT_EQ(listed(), "01 03");
        // A quote is looked for like any other character and must not break the filter.
        type("'");
        EXPECT_EQ(listed(), "");

        sql("insert into stock (code, name) values ('05', 'a b')");
        // Clears both conditions and reads the table again, so the row inserted meanwhile appears
        // too.
        click("cb_2");
        EXPECT_EQ(listed(), "01 02 03 04 05");
        EXPECT_EQ(focused(), "dw_2");
        click("dw_2", 1, "name");
        // A single blank is a condition as well, and only the name a b contains one.
        type(" ");
        EXPECT_EQ(listed(), "05");
        click("cb_1");
    });
    EXPECT_EQ(found, "05");
}

TEST_F(FindBase, HandsBackTheChosenRowOrAStar)
{
    EXPECT_EQ(find([&] { double_click("dw_1", 3, "name"); }), "03");
    EXPECT_EQ(find([&] { click("cb_3"); }), "*");
    const QString from_empty_list = find([&] {
        // Typing goes straight into the code condition. No code contains a 9, so cb_1 has no row
        // to hand back.
        type("9");
        click("cb_1");
    });
    EXPECT_EQ(from_empty_list, "*");
}

// Tab and Shift+Tab go round the conditions and the buttons, and every round visits each condition, as the first
// did: the conditions' grid, entered again, starts at its first condition, or at its last from behind.
TEST_F(FindBase, EveryRoundOfTabVisitsEveryCondition)
{
    find([&] {
        const auto where = [&] {
            const QString control = focused();
            return control == "dw_2" ? "dw_2." + grid("dw_2").current_column() : control;
        };
        const auto round = [&](Qt::KeyboardModifiers modifiers) {
            QStringList visited;
            // Two conditions and three buttons make five stops, so a round ends where it began.
            // The second turn enters the grid anew, which the first cannot show.
            for (int step = 0; step < 5; ++step) {
                press(Qt::Key_Tab, modifiers);
                visited << where();
            }
            return visited.join(' ');
        };
        EXPECT_EQ(where(), "dw_2.code");
        for (int turn = 0; turn < 2; ++turn) {
            SCOPED_TRACE(turn);
            EXPECT_EQ(round({}), "dw_2.name cb_1 cb_2 cb_3 dw_2.code");
        }
        for (int turn = 0; turn < 2; ++turn) {
            SCOPED_TRACE(turn);
            EXPECT_EQ(round(Qt::ShiftModifier), "cb_3 cb_2 cb_1 dw_2.name dw_2.code");
        }
        click("cb_3");
    });
}

} // namespace
