/*
 * Opens the query dialogs, plays the user's part in them and checks the answer they leave in the
 * global message. The steps are registered before the dialog opens and run once it is there; the
 * answer is read after it has closed. Three dialogs answer through the message text, with a star
 * for a close without confirmation. The fourth reads and writes numbered entries of the same
 * message instead.
 */
#include "basic/library.h"
#include "support/window_test.h"

namespace {

class QueryDialogs : public WindowTest {
protected:
    QueryDialogs() { register_basic(); }

    // Passes "stale" as the opening argument, so a dialog that writes no answer is recognised by
    // that text coming back.
    QString answer_of(const QString& dialog, std::function<void()> steps)
    {
        when_opened(dialog, std::move(steps));
        open_window(dialog, {"stale"});
        settle();
        return globals().message.text;
    }

    static QString today() { return sqlca().now().value().time().date.toString(Qt::ISODate); }

    // Empties the field and goes to its start before typing, because leftover digits or a caret in
    // the middle would shift the new ones. An empty date leaves the field blank.
    void type_date(const QString& column, const QString& date)
    {
        click("dw_1", 1, column);
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Delete);
        press(Qt::Key_Home);
        type(date);
    }
};

TEST_F(QueryDialogs, EveryCloseWithoutConfirmationAnswersAStar)
{
    for (const QString dialog : {"w_2_2_xgman_find", "w_shijian", "w_shijian_dan"}) {
        SCOPED_TRACE(qPrintable(dialog));
        EXPECT_EQ(answer_of(dialog,
                            [&] {
                                screenshot(dialog);
                                click("cb_close");
                            }),
                  "*");
        EXPECT_EQ(answer_of(dialog, [&] { press(Qt::Key_Escape); }), "*");
        // The qualified name calls Qt's own close, passing by any function of that name in the
        // window's class, so the close event has to supply the star by itself.
        EXPECT_EQ(answer_of(dialog, [&] { find_window(dialog)->QWidget::close(); }), "*");
    }
}

TEST_F(QueryDialogs, ABlankCodeIsRefusedAndAnyOtherComesBackAsTyped)
{
    const QString code = answer_of("w_2_2_xgman_find", [&] {
        type("  ");
        expect_box("提示", "请输入正确的‘用户地址’");
        click("cb_1");
        type(" a01 ");
        // Enter does not confirm here: the dialog stays open until the button is clicked. The
        // blanks around the code are kept in the answer.
        press(Qt::Key_Return);
        EXPECT_TRUE(is_open("w_2_2_xgman_find"));
        click("cb_1");
    });
    EXPECT_EQ(code, " a01 ");
}

TEST_F(QueryDialogs, TheRangeStartsAtTheServersDateAndKeepsItOverAnImpossibleOne)
{
    const QString range = answer_of("w_shijian", [&] {
        press(Qt::Key_Return);
        EXPECT_EQ(grid("dw_1").current_column(), "datend");
        // Month 13 does not exist, so the field falls back to the date it held, and the answer is
        // today twice, joined without a separator.
        type_date("datend", "20041301");
        click("cb_2");
    });
    EXPECT_EQ(range, today() + today());
}

TEST_F(QueryDialogs, TheRangeNeedsBothDatesInAnyOrder)
{
    const QString range = answer_of("w_shijian", [&] {
        type_date("datstart", "");
        // The first of January 1900 counts as no date. The start is checked before the end, so
        // this end date is complained about only once the start is filled in.
        type_date("datend", "19000101");
        expect_box("提示", "请输入正确的开始时间");
        click("cb_2");
        type_date("datstart", "20040215");
        expect_box("提示", "请输入正确的结束时间");
        click("cb_2");
        // An end before the start is accepted and the two dates are not swapped.
        type_date("datend", "20040115");
        click("cb_2");
    });
    EXPECT_EQ(range, "2004-02-152004-01-15");
}

TEST_F(QueryDialogs, TheSingleDateStartsAtTheServersAndMustBeReal)
{
    const QString date = answer_of("w_shijian_dan", [&] {
        EXPECT_EQ(text_of("em_1"), today());
        // The first is no calendar date; the second is one but stands for an empty field. 2004 is
        // a leap year, so the 29th passes below.
        for (const char* wrong : {"20040230", "19000101"}) {
            type(wrong);
            expect_box("提示", "请输入正确的‘查询日期’");
            click("cb_2");
        }
        type("20040229");
        click("cb_2");
    });
    EXPECT_EQ(date, "2004-02-29");
}

TEST_F(QueryDialogs, TheApplicationDatesComeBackAtMidnightOrNotAtAll)
{
    // A reference to the global entries, so the comparisons below see what the dialog wrote.
    auto& entries = globals().message.ia_parameter;
    const DateTime evening{QDate(2004, 1, 15), QTime(20, 30)};
    const std::map<int, Value> offered{{1, evening}, {2, evening}, {3, false}, {4, "yyyy-mm-dd"}};
    entries = offered;
    // A cancelled dialog leaves both the text and the offered entries untouched.
    EXPECT_EQ(answer_of("w_n_uf_app_get_date", [&] { press(Qt::Key_Escape); }), "stale");
    EXPECT_TRUE(entries == offered);

    answer_of("w_n_uf_app_get_date", [&] {
        screenshot("w_n_uf_app_get_date");
        fill("em_date2", "2004-02-30");
        expect_box("", "请输入有效日期！");
        click("cb_ok");
        EXPECT_EQ(focused(), "em_date2");
        fill("em_date2", "2004-01-02");
        click("cb_ok");
    });
    // Confirming cuts the time off, also for the first date, which was not edited: 20:30 becomes
    // midnight. Entry 3 turns from false to true to tell the caller that the dates were confirmed.
    EXPECT_EQ(entries[1], Value(DateTime{evening.date}));
    EXPECT_EQ(entries[2], Value(DateTime{QDate(2004, 1, 2)}));
    EXPECT_EQ(entries[3], Value(true));
}

} // namespace
