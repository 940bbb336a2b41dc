/*
 * Changes rows of the stock table through a RowSet and checks what a save or a retrieve then does,
 * mostly by reading the table back. The fixture retrieves first, so rows 1 to 4 hold the codes 01
 * to 04 until a test rearranges them. Edits stay in memory until save(), which stores them
 * together or not at all.
 */
#include "support/stock_fixture.h"

namespace {

class RowSets : public StockFixture {
protected:
    RowSets()
    {
        stock.set_connection(sqlca());
        stock.set_layout(stock_list());
        stock.retrieve();
    }

    // Setting the values is what makes the inserted row count as modified, so that a save writes
    // it.
    int add_row(const QString& code)
    {
        const int row = stock.insert_row();
        stock.set_value(row, "code", code);
        stock.set_value(row, "name", "new");
        return row;
    }

    static QString codes(const RowSet& set)
    {
        QStringList found;
        for (int row = 1; row <= set.row_count(); ++row)
            found << set.text(row, "code");
        return found.join(' ');
    }

    RowSet stock;
};

TEST_F(RowSets, StatesDecideWhatIsWritten)
{
    // Setting a value marks the row even if the value is the same.
    stock.set_value(1, "price", stock.value(1, "price"));
    EXPECT_EQ(stock.state(1), RowState::modified);
    EXPECT_EQ(stock.state(stock.insert_row()), RowState::new_untouched);
    stock.set_state(add_row("06"), RowState::new_untouched);
    const int revived = add_row("07");
    stock.set_state(revived, RowState::new_untouched);
    stock.set_value(revived, "price", 7);
    // Row 08 was never stored, so its deletion leaves nothing to delete; the two modified rows are
    // row 1 and 07.
    stock.delete_row(add_row("08"));
    EXPECT_EQ(stock.modified_count(), 2);
    EXPECT_EQ(stock.deleted_count(), 0);

    ASSERT_TRUE(stock.save());
    EXPECT_FALSE(stock.has_changes());
    ASSERT_TRUE(stock.save());
    EXPECT_EQ(stored().mid(4), QStringList{"07|new|null|7|N"});
}

// The second update must look for code 91, which the first save wrote; with the retrieved 01 it
// would find no row.
TEST_F(RowSets, ASavedRowIsNextUpdatedByWhatWasSaved)
{
    for (const QString code : {"91", "92"}) {
        stock.set_value(1, "code", code);
        stock.set_value(1, "price", stock.number(1, "price") + 1);
        ASSERT_TRUE(stock.save());
        EXPECT_EQ(stock.original_value(1, "code"), code);
    }
    EXPECT_EQ(stored().last(), "92|啤酒|p|14.5|Y");
}

TEST_F(RowSets, ARetrievedRowMarkedNewIsInsertedWithItsChanges)
{
    stock.set_state(1, RowState::new_modified);
    stock.set_value(1, "code", "09");
    ASSERT_TRUE(stock.save());
    EXPECT_EQ(stored().first(), "01|啤酒|p|12.5|Y");
    EXPECT_EQ(stored().last(), "09|啤酒|p|12.5|Y");
}

// Deleting 01 after the update would also take the row just renamed to 01, and inserting 02 before
// it would give the update two rows to match. The delete goes by the original 01, not by 99. Rows
// hidden by the filter are saved too, and the price 9 stays because only the code is written.
TEST_F(RowSets, AnUpdateDeletesFirstUsesOriginalKeysAndLeavesOtherColumnsAlone)
{
    stock.set_value(2, "code", "01");
    add_row("02");
    stock.set_value(1, "code", "99");
    stock.delete_row(1);
    stock.set_filter("code = '04'");
    sql("update stock set price = 9 where code = '02'");

    ASSERT_TRUE(stock.save());
    EXPECT_EQ(stored(), (QStringList{"01|cola|t|9|N", "02|new|null|null|N", "03|红酒|p|188|Y", "04|tea|x|null|N"}));
}

TEST_F(RowSets, AFailedSaveStoresNothingAndCanBeRepeated)
{
    const QStringList before = stored();
    // The error is announced only once the transaction has ended.
    stock.dberror += [] { EXPECT_FALSE(sqlca().in_transaction()); };
    stock.delete_row(4);
    stock.set_value(1, "price", 13);
    add_row("05");
    for (int step = 1; step <= 4; ++step) {
        fail_step(step);
        EXPECT_FALSE(stock.save()) << step;
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(stock.modified_count() + stock.deleted_count(), 3);
    }
    ASSERT_TRUE(stock.save());
    EXPECT_EQ(rows("select code from stock order by code").join(' '), "01 02 03 05");
}

TEST_F(RowSets, ARowThatIsGoneFailsTheWholeSave)
{
    int failed_row = 0;
    stock.dberror += [&](const Outcome&, int row) { failed_row = row; };
    stock.set_value(1, "price", 1);
    stock.set_value(3, "price", 3);
    sql("delete from stock where code = '03'");
    EXPECT_FALSE(stock.save());
    EXPECT_EQ(failed_row, 3);
    EXPECT_EQ(stored().first(), "01|啤酒|p|12.5|Y");
}

TEST_F(RowSets, FilterAndSortSurviveARetrieveAndUnusableOnes)
{
    ASSERT_TRUE(stock.set_sort("sold d, price d"));
    EXPECT_EQ(codes(stock), "03 01 02 04");
    stock.set_current_row(3);
    ASSERT_TRUE(stock.set_filter("price > :least", {{"least", 1}}));
    // The filter drops 04, whose price is null, and sends the current row back to 1.
    EXPECT_EQ(stock.current_row(), 1);
    EXPECT_FALSE(stock.set_filter("price >"));
    EXPECT_FALSE(stock.set_sort("cost a"));
    EXPECT_EQ(stock.retrieve({"surplus"}), 3);
    EXPECT_EQ(codes(stock), "03 01 02");
    // Searches backwards from row 3, which is 02 and unsold, and stops at row 2.
    EXPECT_EQ(stock.find_row("sold = 'Y'", {}, 3, 1), 2);

    stock.set_sort("price");
    stock.set_filter("");
    EXPECT_EQ(codes(stock), "04 02 01 03");
}

TEST_F(RowSets, ARetrieveAnnouncesItsStepsAndCanBeStopped)
{
    QStringList heard;
    stock.retrievestart += [&] { heard << "start"; };
    stock.retrieverow += [&](int row) { return row == 2; };
    stock.rowfocuschanged += [&](int row) { heard << QString("row %1").arg(row); };
    stock.retrieveend += [&](int count) { heard << QString("end %1").arg(count); };
    stock.dberror += [&] { heard << "error"; };
    EXPECT_EQ(stock.retrieve(), 2);
    fail_step(1);
    EXPECT_EQ(stock.retrieve(), -1);
    // Stopping at row 2 keeps the two rows read. A failed read still announces its end, with 0,
    // before the error.
    EXPECT_EQ(heard.join(", "), "start, row 1, end 2, start, end 0, error");
}

TEST_F(RowSets, SharedRowsShowEveryChangeAndOutliveTheirOwner)
{
    RowSet mirror;
    mirror.set_layout(stock_list());
    ASSERT_TRUE(stock.share_with(mirror));
    mirror.set_current_row(4);
    EXPECT_EQ(mirror.text(0, "total"), "208.50");
    stock.delete_row(3);
    EXPECT_EQ(mirror.text(0, "total"), "20.50");
    EXPECT_EQ(mirror.current_row(), 3);

    // The unknown layout leaves stock without usable rows, while mirror keeps those that were
    // shared.
    EXPECT_FALSE(stock.set_layout("no_such_layout"));
    EXPECT_EQ(stock.insert_row(), -1);
    EXPECT_EQ(stock.value(1, "code"), Value());
    EXPECT_EQ(codes(mirror), "01 02 04");
}

} // namespace
