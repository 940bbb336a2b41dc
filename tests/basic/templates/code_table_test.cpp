/*
 * Runs the left and right code table templates against a booking and a seat table, with clicks and
 * keys as a user would give them. One derived window supplies the layouts for both: bookings are
 * typed in dw_1 and listed in dw_2, and dw_3 offers the seats to choose from. The tests then
 * compare what the grids show with what the database holds.
 */
#include "basic/library.h"
#include "basic/templates/w_basic_up_down_left.h"
#include "support/stock_fixture.h"

namespace {

Layout bookings()
{
    using enum Column::Role;
    Layout layout{.query = "select code, id, table_code, guest from booking order by code",
                  .columns = {{"code", ColumnType::text(4), key},
                              {"id", ColumnType::text(4), written},
                              {"table_code", ColumnType::text(4), written},
                              {"guest", ColumnType::text(8), written}},
                  .update_table = "booking"};
    // The id is selected and written but has no field here. Its database column refuses null, so a
    // save has to supply a value itself: the new row is stored as 2 with an empty id.
    layout.add_columns({{"编号", 80, field("code").editable(10)},
                        {"台位", 80, field("table_code").editable(20)},
                        {"客人", 160, field("guest").editable(30)}});
    return layout;
}

template<class Template>
class w_booking : public Template {
public:
    w_booking()
    {
        Layout tables{.query = "select table_code from seat order by table_code",
                      .columns = {{"table_code", ColumnType::text(4)}}};
        tables.add_columns({{"台位", 100, field("table_code")}});
        // The grids belong to a base class that depends on the template parameter, so they are
        // found only through this->.
        this->dw_1->set_layout(bookings());
        this->dw_2->set_layout(bookings(), "dw_bookings");
        this->dw_3->set_layout(tables);
    }
};

class CodeTable : public StockFixture {
protected:
    CodeTable()
    {
        // Both tables have to be empty at this point, since inserting the same primary keys twice
        // would fail.
        EXPECT_TRUE(sqlca().conclude(apply_schema(sqlca(), R"(
            create table if not exists booking (code varchar(4) not null, id varchar(4) not null,
                table_code varchar(4), guest varchar(8), primary key (code));
            create table if not exists seat (table_code varchar(4) not null, primary key (table_code));
            insert into booking values ('1', '', 'B1', '王先生');
            insert into seat values ('A1'), ('A2'), ('B1'))")));
        register_basic();
        register_window<w_booking<w_basic_up_down_left>>("w_left");
        register_window<w_booking<w_basic_up_down_right>>("w_right");
    }

    // Tells a hidden list from a visible one without rows, which gives an empty string.
    QString lookup() { return control("dw_3").isVisible() ? shown("dw_3", {"table_code"}).join(' ') : "hidden"; }
    QString listed() { return shown("dw_2", {"code"}).join(' '); }
};

TEST_F(CodeTable, SavesTheRowBeingTypedOrKeepsItAfterAFailure)
{
    open("w_left");
    click("cb_3");
    click("cb_1");
    expect_box("提示", "编号必须输入");
    click("cb_3");
    EXPECT_EQ(focused(), "dw_1");
    type("2");
    // The failed commit must not cost the user the typed row: cb_1 afterwards adds no second row,
    // and the next cb_3 saves the same one.
    fail_statement("COMMIT");
    expect_box("提示", "数据保存失败");
    click("cb_3");
    click("cb_1");
    EXPECT_EQ(shown("dw_1", {"code"}), QStringList{"2"});

    expect_box("提示", "数据保存成功!");
    click("cb_3");
    EXPECT_EQ(rows("select code, id from booking order by code"), (QStringList{"1|", "2|"}));
    EXPECT_EQ(listed(), "1 2");
    EXPECT_EQ(cell(), "1 code");
    click("cb_1");
    EXPECT_EQ(grid("dw_1").row_count(), 2);

    // The row vanishes behind the window's back; cb_2 reads the list again and also drops the
    // blank row just added to dw_1.
    sql("delete from booking where code = '1'");
    click("cb_2");
    EXPECT_EQ(grid("dw_1").row_count(), 0);
    EXPECT_EQ(listed(), "2");
}

TEST_F(CodeTable, TheLookupListFollowsThePrefixAndRefusesAnUnknownOne)
{
    open("w_left");
    click("cb_1");
    EXPECT_EQ(lookup(), "hidden");
    type("2");
    press(Qt::Key_Return);
    EXPECT_EQ(lookup(), "A1 A2 B1");
    // No seat starts with a quote, so the list runs empty, and Return keeps the cursor in the cell
    // and brings the full list back.
    type("'");
    EXPECT_EQ(lookup(), "");
    press(Qt::Key_Return);
    EXPECT_EQ(cell(), "1 table_code");
    EXPECT_EQ(lookup(), "A1 A2 B1");
    type("A");
    // Down moves through the lookup list, not through dw_1. Return then keeps the typed A instead
    // of taking the highlighted A2; a prefix that some seat has is enough.
    press(Qt::Key_Down);
    EXPECT_EQ(lookup(), "A1 A2");
    EXPECT_EQ(grid("dw_3").current_row(), 2);
    screenshot("w_basic_up_down_left");
    press(Qt::Key_Return);
    EXPECT_EQ(lookup(), "hidden");
    EXPECT_EQ(grid("dw_1").text(1, "table_code"), "A");

    // Entering the cell again by mouse empties it, so B1 does not end up behind the old A.
    click("dw_1", 1, "table_code");
    EXPECT_EQ(grid("dw_1").text(1, "table_code"), "");
    type("B1");
    expect_box("提示", "数据保存成功!");
    click("cb_3");
    EXPECT_EQ(rows("select table_code from booking where code = '2'"), QStringList{"B1"});
    EXPECT_EQ(cell(), "1 code");
    EXPECT_EQ(lookup(), "hidden");
}

TEST_F(CodeTable, TheRightHandTwinOnlyShowsAndHidesTheLookupList)
{
    open("w_right");
    click("cb_1");
    // The answer 1 shows that cb_1 added no row in this template, so the test inserts one itself.
    EXPECT_EQ(grid("dw_1").insert_row(), 1);
    click("dw_1", 1, "table_code");
    type("B");
    click("cb_3");
    // B is typed, yet all three seats are listed: this template does not filter by prefix.
    EXPECT_EQ(lookup(), "A1 A2 B1");
    screenshot("w_basic_up_down_right");
    click("dw_1", 1, "code");
    EXPECT_EQ(lookup(), "hidden");
    EXPECT_EQ(grid("dw_1").text(1, "table_code"), "B");
}

TEST_F(CodeTable, PrintsOnTheLedgerPrinterOrOffersThePrintSetup)
{
    open("w_right");
    expect_box("提示：", "没有设置打印机 或 设置打印机失败!");
    globals().printerlist[2] = "no such printer";
    ScratchWindow::define("w_setprint", Window::Kind::modal, [](ScratchWindow&) {});
    // The window is modal, so its steps are registered before the click that opens it, and they
    // have to close it.
    when_opened("w_setprint", [] {
        EXPECT_EQ(globals().message.object_as<Grid*>()->layout_name(), "dw_bookings");
        find_window("w_setprint")->close();
    });
    click("cb_5");
    EXPECT_EQ(print_count(), 0);
    globals().printerlist[2] = "PDF";
    click("cb_5");
    EXPECT_THAT(last_print(), Includes("王先生"));
}

} // namespace
