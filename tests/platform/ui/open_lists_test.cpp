#include "support/stock_fixture.h"

#include <QApplication>

namespace {

/// The keys in an open drop-down list: Return picks, Tab and Shift+Tab keep the highlighted choice and go on, Esc
/// closes the list alone and never the window.
class OpenLists : public StockFixture {
protected:
    /// A window with a drop-down list, one that takes typing, and a grid whose 单位 column drops down, in this tab
    /// order; Esc closes it.
    void open_lists()
    {
        ScratchWindow::define("w_lists", Window::Kind::separate, [this](ScratchWindow& window) {
            const QStringList choices{"甲", "乙", "丙"};
            auto* choice = window.add<DropDownList>("ddlb_1", choices);
            auto* typed_choice = window.add<DropDownList>("ddlb_2", choices);
            typed_choice->allow_typing();
            auto* list = window.add<Grid>("dw_1");
            list->set_connection(sqlca());
            list->set_layout(stock_list());
            choice->selectionchanged += [this](int position) { heard << QString("ddlb_1 %1").arg(position); };
            typed_choice->selectionchanged += [this](int position) { heard << QString("ddlb_2 %1").arg(position); };
            window.setLayout(down({choice, typed_choice, grow(list)}));
            window.set_tab_order({choice, typed_choice, list});
            window.open += [list] { list->retrieve(); };
            window.on_escape([&window] { window.close(); });
        });
        open("w_lists");
    }

    /// Puts the focus on a drop-down list, without the click that would open it, or on the grid's 单位 cell of the
    /// first row.
    void go_to(const QString& name)
    {
        if (name == "dw_1") {
            click("dw_1", 1, "price");
            return press(Qt::Key_Tab);
        }
        control(name).setFocus();
        settle();
    }

    /// What the control holds: the text of a list, the code in the cell.
    QString chosen(const QString& name)
    {
        return name == "dw_1" ? grid(name).value(1, "unit_type").text() : text_of(name);
    }

    void open_the_list()
    {
        press(Qt::Key_Down, Qt::AltModifier);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    }

    static bool is_a_list_open() { return QApplication::activePopupWidget() != nullptr; }

    QStringList heard;
};

struct TabCase {
    QString from;
    Qt::KeyboardModifiers modifiers;
    QString chosen;
    QStringList heard;
    QString focused; ///< a control, or the grid's current column
};

TEST_F(OpenLists, TabKeepsTheHighlightedChoiceClosesTheListAndGoesOn)
{
    open_lists();
    const std::vector<TabCase> cases{
        {"ddlb_1", {}, "乙", {"ddlb_1 2"}, "ddlb_2"},
        {"ddlb_2", {}, "乙", {"ddlb_2 2"}, "code"}, // the grid, at its first cell
        {"ddlb_2", Qt::ShiftModifier, "乙", {"ddlb_2 2"}, "ddlb_1"},
        {"dw_1", {}, "t", {}, "sold"}, // from 瓶 to 听, and on to 在售
        {"dw_1", Qt::ShiftModifier, "t", {}, "price"},
    };
    for (const TabCase& tab : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(tab.from).arg(tab.modifiers.toInt()).toStdString());
        go_to(tab.from);
        if (tab.from != "dw_1")
            control<DropDownList>(tab.from).select(1);
        heard.clear();
        open_the_list();
        press(Qt::Key_Down);
        press(Qt::Key_Tab, tab.modifiers);
        EXPECT_FALSE(is_a_list_open());
        EXPECT_EQ(chosen(tab.from), tab.chosen);
        EXPECT_EQ(heard, tab.heard);
        EXPECT_EQ(focused() == "dw_1" ? grid("dw_1").current_column() : focused(), tab.focused);
        grid("dw_1").set_value(1, "unit_type", Value("p"));
    }
}

TEST_F(OpenLists, EscClosesTheListAloneAndReturnPicks)
{
    for (const char* name : {"ddlb_1", "ddlb_2", "dw_1"}) {
        SCOPED_TRACE(name);
        open_lists();
        go_to(name);
        const QString before = chosen(name);
        open_the_list();
        press(Qt::Key_Down);
        press(Qt::Key_Escape);
        EXPECT_FALSE(is_a_list_open());
        ASSERT_TRUE(is_open("w_lists"));
        EXPECT_EQ(focused(), name);
        EXPECT_EQ(chosen(name), before);

        open_the_list();
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        EXPECT_FALSE(is_a_list_open());
        EXPECT_NE(chosen(name), before);
        EXPECT_EQ(focused(), name);
        press(Qt::Key_Escape); // with no list open, Esc is the window's
        EXPECT_FALSE(is_open("w_lists"));
    }
}

} // namespace
