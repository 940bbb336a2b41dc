/*
 * Tests the window that maintains units of measure, each with a code, a name and the module it
 * belongs to. The fixture stores two units and two modules; the tests add, rename and delete units
 * in dw_1 and compare the list with the table before and after saving. Edits and deletions stay in
 * the list until cb_3 saves them. A save is refused while a cell is empty that must be filled, and
 * it fails as a whole on a database error.
 */
#include "programs/common/libraries.h"
#include "support/window_test.h"

#include <QGuiApplication>

using testing::ElementsAre;

class Units : public WindowTest {
protected:
    Units()
    {
        register_libraries();
        sql("delete from app");
        sql("insert into app (code, name) values ('01', '前台'), ('07', '夜总会')");
        // The rows are stored out of order, so the list has to sort them by code: 01 is row 1 and
        // 03 is row 2.
        sql("insert into basic_unit values ('03', '杯', '07'), ('01', '瓶', '07')");
    }

    // Leaves the name still open in its editor, so a save right after it must take over that text.
    void add_unit(const QString& code, const QString& name)
    {
        click("cb_4");
        type(code);
        press(Qt::Key_Return);
        type(name);
    }
    // The list shows the module by name, such as 夜总会, where stored() returns its code 07.
    QStringList listed() { return shown("dw_1", {"unit_code", "unit_name", "here_code"}); }
    QStringList stored() { return rows("select unit_code, unit_name, here_code from basic_unit order by unit_code"); }
    void save(const QString& message, const QString& title = "提示")
    {
        expect_box(title, message);
        click("cb_3");
    }
};

TEST_F(Units, AreAddedRenamedDeletedAndPrinted)
{
    open("w_jl_unit");
    EXPECT_EQ(focused(), "cb_4");
    add_unit("0'%", "小时");
    press(Qt::Key_Return);
    pick("dw_1", "前台");
    click("dw_1", 1, "unit_name");
    grid("dw_1").select_text(1, 20);
    type("大瓶");
    screenshot("units");
    click("dw_1", 2, "unit_name");
    // The button deletes the current row, here 03, so this one save carries an addition, a
    // renaming and a deletion.
    click("dw_1", 0, "b_1");
    save("保存成功");
    EXPECT_THAT(stored(), ElementsAre("0'%|小时|01", "01|大瓶|07"));

    click("cb_2");
    EXPECT_THAT(last_print(), Includes("1 01 大瓶 夜总会"));
    screenshot_print("units_print");
    click("cb_1");
    EXPECT_FALSE(is_open("w_jl_unit"));
}

TEST_F(Units, StoredCodesAreFixedAndOnlyTheAdministratorSetsTheModule)
{
    // The user and the flag are set before the window opens. This user cannot enter the module
    // column, which other tests fill under the user they start with, so the new unit is saved with
    // a null module.
    globals().gstruserid = "System";
    globals().del_flag = "no";
    open("w_jl_unit");
    EXPECT_FALSE(grid("dw_1").object("b_1").visible);
    add_unit("02", "听");
    EXPECT_FALSE(grid("dw_1").set_current_column("here_code"));
    // A code can be edited until its row is saved; the same call fails at the end of the test.
    EXPECT_TRUE(grid("dw_1").set_current_column("unit_code"));
    save("保存成功");
    EXPECT_THAT(stored(), testing::Contains("02|听|null"));
    EXPECT_EQ(grid("dw_1").caret(), -1) << "the saved code is still being edited";
    EXPECT_FALSE(grid("dw_1").set_current_column("unit_code"));
}

TEST_F(Units, RefusedSavesKeepWhatWasTyped)
{
    open("w_jl_unit");
    // This leaves row 3 wholly empty, and the next unit becomes row 4.
    click("cb_4");
    add_unit("01", "");
    save("第4行的【计量单位名称】不能为空");
    // The refusal has put the cursor into the empty name, so the text lands there without a click.
    type("扎");
    save("第3行的【计量单位编码】不能为空");
    // The second refusal moved to row 3, so that row is deleted and the unit 01 moves up from row
    // 4 to row 3, where its code clashes with the stored 01.
    click("dw_1", 0, "b_1");

    expect_box("提示信息", "在第3行…");
    save("保存失败");
    click("dw_1", 3, "unit_code");
    grid("dw_1").select_text(1, 10);
    type("09");
    // Even with valid rows a failed commit stores nothing, and the unchanged list can be saved
    // again.
    fail_statement("COMMIT");
    save("保存失败");
    EXPECT_THAT(stored(), ElementsAre("01|瓶|07", "03|杯|07"));

    save("保存成功");
    EXPECT_THAT(stored(), ElementsAre("01|瓶|07", "03|杯|07", "09|扎|null"));
}

TEST_F(Units, CancelAndCloseAskBeforeLosingADeletionButEscDoesNot)
{
    open("w_jl_unit");
    click("dw_1", 0, "b_1");
    // Answering no keeps the deletion pending, so only 03 is listed after both buttons.
    for (const char* button : {"cb_1", "cb_5"}) {
        expect_box("提示", "是否要放弃所修改的数据？", no);
        click(button);
        EXPECT_THAT(listed(), ElementsAre("03|杯|夜总会"));
    }
    expect_box("提示", "是否要放弃所修改的数据？", yes);
    click("cb_5");
    EXPECT_EQ(listed().size(), 2);
    // With the deletion taken back there is nothing to lose, so no question comes.
    click("cb_5");

    click("dw_1", 0, "b_1");
    press(Qt::Key_Escape);
    EXPECT_FALSE(is_open("w_jl_unit"));
    EXPECT_EQ(stored().size(), 2);
}

TEST_F(Units, OnlyTheNameIsTypedWithTheInputMethod)
{
    open("w_jl_unit");
    const auto input_method_is_on = [] {
        QInputMethodQueryEvent query(Qt::ImEnabled);
        // The query goes to the object that has the focus, as an input method's would, so the
        // grid's own answer is checked against what the platform is told.
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &query);
        return query.value(Qt::ImEnabled).toBool();
    };
    const auto expect_input_method = [&](const QString& column, bool on) {
        EXPECT_EQ(grid("dw_1").current_column(), column);
        EXPECT_EQ(grid("dw_1").allows_input_method(), on) << column.toStdString();
        EXPECT_EQ(input_method_is_on(), on) << column.toStdString();
    };
    click("cb_4");
    expect_input_method("unit_code", false);
    type("05");
    press(Qt::Key_Return);
    expect_input_method("unit_name", true);
    press(Qt::Key_Right);
    expect_input_method("here_code", false);
    click("dw_1", 1, "unit_name");
    expect_input_method("unit_name", true);
    click("dw_1", 1, "here_code"); // this drops its list down
    expect_input_method("here_code", false);
    // Here Escape only folds the list; without an open list it closes the window.
    press(Qt::Key_Escape);
    EXPECT_TRUE(is_open("w_jl_unit"));
}

/// A unit added while the list could not be read is saved only after the stored units are shown above it.
TEST_F(Units, AUnitAddedWhileTheListCannotBeReadWaitsForTheStoredUnits)
{
    bool failing = true;
    fail_statements_while("from basic_unit", failing);
    expect_box("提示信息", "在第0行,可能错误是：rehearsed failure…");
    open("w_jl_unit");
    add_unit("05", "扎");
    // The save tries to read the stored units first and stops at that failure, so the new unit is
    // not written.
    save("在第0行,可能错误是：rehearsed failure…", "提示信息");
    EXPECT_THAT(stored(), ElementsAre("01|瓶|07", "03|杯|07"));

    failing = false;
    click("cb_3"); // shows the stored units and saves nothing
    EXPECT_THAT(listed(), ElementsAre("01|瓶|夜总会", "03|杯|夜总会", "05|扎|"));
    EXPECT_EQ(stored().size(), 2);
    click("dw_1", 3, "here_code");
    pick("dw_1", "前台");
    screenshot("units_read_again");
    save("保存成功");
    EXPECT_THAT(stored(), ElementsAre("01|瓶|07", "03|杯|07", "05|扎|01"));
}
