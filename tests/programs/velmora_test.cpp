#include "platform/ui/look.h"
#include "programs/installed_program_test.h"
#include "support/books.h"
#include "support/pixels.h"
#include "support/print_queue.h"
#include "velmora/operators/operator_login.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <utility>

namespace {

QString tabs_back(int count)
{
    return QString("shift+Tab ").repeated(count);
}

class RealProgram : public InstalledProgramTest {
protected:
    explicit RealProgram(Desktop::WindowManager window_manager = Desktop::WindowManager::openbox)
        : InstalledProgramTest(window_manager)
    {
    }

    /// Answers the message box that comes next with its default button.
    void confirm(const QString& title = "提示")
    {
        desktop.wait_for(title);
        desktop.press("Return");
    }

    /// Chooses with the arrow keys. Both count from 0, and separators do not count.
    void choose_menu(int menu, int item)
    {
        desktop.wait_for(frame_title);
        desktop.click(30, 10);
        desktop.press(QString("Right ").repeated(menu) + QString("Down ").repeated(item) + "Return");
    }

    /// Closes the frame as Alt+F4 does, and answers the program's exit code.
    int close_the_frame()
    {
        desktop.wait_for(frame_title);
        desktop.press("alt+F4");
        confirm();
        return exit_code();
    }

    Value stored(const QString& query) { return books.select_row(query, {{"bill", bill}}).value(); }

    /// How many pixels of `area` on the screen have the blue of a highlighted row of a list.
    int highlighted_pixels_in(const QRect& area) const
    {
        return count_pixels(desktop.screen().copy(area),
                            [](const QColor& pixel) { return pixel.blue() > 150 && pixel.red() < 100; });
    }

    void save_a_bill_for_three_dark_beers()
    {
        desktop.wait_for(frame_title);
        desktop.press("F4 Tab space");         // the console, and 开单
        desktop.press(tabs_back(3) + "space"); // 切换 leads to the entry of the fee list
        desktop.type("hpj");
        desktop.press("Return ctrl+a 3");
        desktop.press("Return Return Return"); // through the line to 保存
        confirm();
    }

    void check_the_bill_out()
    {
        desktop.wait_for(frame_title);
        desktop.type(bill.text());
        desktop.press("Return " + tabs_back(5) + "Return"); // 结帐
        confirm();
        wait_until("the checkout",
                   [&] { return stored("select count(*) from velmora_jz where in_iden = :bill") == 1; });
        confirm();
    }

    void lock_and_unlock()
    {
        choose_menu(4, 2);
        desktop.wait_for(lock_title);
        desktop.press("Escape alt+F4");
        desktop.press("2 Return");
        desktop.wait_for(lock_title);
        desktop.press("1 Return");
    }

    void settle()
    {
        choose_menu(1, 3);
        desktop.wait_for(frame_title);
        desktop.press("alt+j");
        confirm();
    }

    /// The text of the last bill printed. The printer is the one named PDF, which writes into the working folder.
    QString printed_bill()
    {
        const QDir prints(folder.path() + "/prints");
        QString paper;
        wait_until("the printed bill", [&] {
            const QStringList files = prints.entryList({"*.pdf"}, QDir::Files);
            paper = files.empty() ? QString()
                                  : BackgroundProgram().output_of("pdftotext", {prints.filePath(files.last()), "-"});
            return paper.contains("操作员");
        });
        return paper;
    }

    /// An empty title, which the window manager shows empty.
    const QString no_title = " ";
    const QString lock_title = no_title;
    Value bill;
};

TEST_F(RealProgram, ServesAShiftFromLoginToExit)
{
    if (!PrintQueue::is_possible())
        GTEST_SKIP() << "the print queue needs root";
    const PrintQueue queue;
    desktop.environment.insert("CUPS_SERVER", queue.server());
    bill = stored("select max_iden + 1 from night_group");
    const Value runs_before = stored("select count(*) from work_log");

    desktop.launch(program, "velmora");
    log_in("system");
    save_a_bill_for_three_dark_beers();
    ASSERT_EQ(stored("select je from velmora_fyk where in_iden = :bill"), 84);

    check_the_bill_out();
    const QString paper = queue.text_of_job(1);
    for (const char* expected : {"金海湾大酒店", "黑啤酒", "84.00", "捌拾肆元整"})
        EXPECT_TRUE(paper.contains(expected)) << expected << " is not in " << qPrintable(paper);

    lock_and_unlock();
    settle();
    EXPECT_EQ(stored("select je from velmora_jz_js where in_iden = :bill"), 84);
    EXPECT_TRUE(queue.text_of_job(2).contains("84.00"));

    EXPECT_EQ(close_the_frame(), 0);
    EXPECT_EQ(book_violations(books), QStringList());
    EXPECT_EQ(stored("select count(*) - 1 from work_log"), runs_before);
}

// A unit may be deleted while a bill uses it, as 计量单位设置 warns. A bill whose only line is of that unit is still
// checked out and printed whole.
TEST_F(RealProgram, ChecksOutAndPrintsALineWhoseUnitWasDeleted)
{
    bill = stored("select max_iden + 1 from night_group");
    ASSERT_TRUE(books.execute("insert into velmora_fyk (in_iden, max_iden, fy_iden, jf_number, jf_unit, op_code, "
                              "op_date, mian_flag, je) values (:bill, 1, '0206', 2, '03', 'system', server_now(), "
                              "'0', 64)",
                              {{"bill", bill}}));
    ASSERT_TRUE(books.commit());

    desktop.launch(program, "velmora");
    log_in("system");
    choose_menu(3, 0); // 计量单位设置
    desktop.wait_for(frame_title);
    desktop.press("shift+Tab Down Down alt+d alt+s"); // from 增加 to the list, 删除 its third unit, 杯, and 保存
    confirm();                                        // 保存成功
    EXPECT_EQ(stored("select count(*) from basic_unit where unit_code = '03'"), 0);
    desktop.wait_for(frame_title);
    desktop.press("alt+e F4"); // 关闭, and the console
    desktop.wait_for(frame_title);
    desktop.type(bill.text());
    desktop.press("Return alt+s alt+s space"); // 结帐
    confirm();                                 // 是否要结帐？
    wait_until("the checkout", [&] { return stored("select count(*) from velmora_jz where in_iden = :bill") == 1; });
    confirm(); // 结帐成功!
    EXPECT_EQ(stored("select je from velmora_jz where in_iden = :bill"), 64);
    EXPECT_EQ(stored("select count(*) from velmora_fyk_bak where in_iden = :bill"), 1);
    EXPECT_EQ(stored("select count(*) from velmora_fyk where in_iden = :bill"), 0);

    const QString paper = printed_bill();
    for (const char* expected : {"现磨咖啡", "64.00", "陆拾肆元整"})
        EXPECT_TRUE(paper.contains(expected)) << expected << " is not in " << qPrintable(paper);
    EXPECT_EQ(close_the_frame(), 0);
}

TEST_F(RealProgram, KeepsModalWindowsInFrontAndEmptyTitlesEmpty)
{
    desktop.launch(program, "velmora");
    log_in("system");
    choose_menu(2, 0); // 本操作员统计
    desktop.wait_for(frame_title);
    desktop.press("alt+r"); // 提取数据 asks for the dates
    desktop.wait_for("查询时间工具");
    desktop.press("BackSpace alt+o");
    desktop.wait_for(no_title); // 请输入有效日期！
    desktop.minimise();
    desktop.wait_for(no_title);
    desktop.press("Return");
    desktop.wait_for("查询时间工具");
    desktop.press("Escape");

    choose_menu(4, 2);
    desktop.wait_for(lock_title);
    desktop.minimise();
    desktop.wait_for(lock_title);
    desktop.press("1 Return");
    EXPECT_EQ(close_the_frame(), 0);
}

TEST_F(RealProgram, WalksTheMenuBarByKeysPastAGroupThatOffersNothing)
{
    desktop.launch(program, "velmora");
    log_in("liming"); // 基础设置 offers him nothing
    // Each way walks past 基础设置 to 锁住系统, the third choice under 系统维护. A group that an arrow reaches from
    // a drop-down drops down with its first choice chosen; after F10 or Alt, Down drops it so.
    const QString dropped = "Right Right Right Right Down Down Return";
    const QString highlighted = "Right Right Right Right Down Down Down Return";
    const std::vector<QString> ways{
        "click " + dropped,
        "click Right Right Right Escape click " + dropped, // Escape leaves the bar, and the click is not lost
        "F10 " + highlighted,
        "alt " + highlighted,
    };
    for (const QString& way : ways) {
        desktop.wait_for(frame_title);
        for (const QString& step : way.split(' ')) {
            if (step == "click")
                desktop.click(30, 10); // on 系统管理
            else
                desktop.press(step);
        }
        desktop.wait_for(lock_title);
        desktop.press("1 Return");
    }
    EXPECT_EQ(close_the_frame(), 0);
}

/// The same work on a desk with a window manager, and on one that runs the program alone on its X server.
class RealProgramOnEveryDesk : public RealProgram, public testing::WithParamInterface<Desktop::WindowManager> {
protected:
    RealProgramOnEveryDesk() : RealProgram(GetParam()) {}

    /// Waits until the screen shows the console, in its colour over a good part of the screen, or no longer does.
    QImage wait_for_console(bool shown) const
    {
        const auto is_console = [](const QColor& pixel) { return pixel == QColor(166, 202, 240); };
        QImage screen;
        wait_until(shown ? "the console on the screen" : "the console to close", [&] {
            screen = desktop.screen();
            return (count_pixels(screen, is_console) > screen.width() * screen.height() / 50) == shown;
        });
        return screen;
    }

    /// Keeps a picture of the screen in the folder that VELMORA_SCREENSHOTS names, if any.
    void keep_picture(const QImage& screen, const QString& name) const
    {
        const QString folder = qEnvironmentVariable("VELMORA_SCREENSHOTS");
        const bool kiosk = GetParam() == Desktop::WindowManager::none;
        if (!folder.isEmpty() && QDir().mkpath(folder))
            screen.save(QDir(folder).filePath(QString("%1-%2.png").arg(kiosk ? "kiosk" : "managed", name)));
    }
};

INSTANTIATE_TEST_SUITE_P(, RealProgramOnEveryDesk,
                         testing::Values(Desktop::WindowManager::openbox, Desktop::WindowManager::none),
                         [](const auto& desk) {
                             return desk.param == Desktop::WindowManager::none ? "Kiosk" : "Managed";
                         });

// wangfang checks out a bill that system began, after a price of it was raised: the console shows every line at the
// present price, asks for the save that stores it, and the checkout records and prints what it showed.
TEST_P(RealProgramOnEveryDesk, ChecksOutAnotherCashiersBillAtThePriceThatItShows)
{
    bill = 240;
    ASSERT_EQ(stored("select count(*) from velmora_fyk where in_iden = :bill and op_code = 'system'"), 4);
    ASSERT_EQ(stored("select sum(je) from velmora_fyk where in_iden = :bill"), 742);
    ASSERT_TRUE(books.execute("update velmora_fy_dictionary set price = 50 where fy_name = '莫吉托'"));
    ASSERT_TRUE(books.commit());

    desktop.launch(program, "velmora");
    log_in("wangfang");
    desktop.wait_for(frame_title);
    desktop.press("F4");
    desktop.wait_for(frame_title);
    desktop.type("240");
    desktop.press("Return alt+s alt+s space"); // 结帐
    confirm();                                 // 是否要结帐？
    confirm("提示：");                         // 数据有改动，请先保存后再结帐!
    desktop.press("alt+s space");              // 保存
    confirm();                                 // 保存成功
    EXPECT_EQ(stored("select sum(je) from velmora_fyk where in_iden = :bill"), 748);
    desktop.type("240");
    desktop.press("Return alt+s alt+s space");
    confirm();
    wait_until("the checkout", [&] { return stored("select count(*) from velmora_jz where in_iden = :bill") == 1; });
    confirm(); // 结帐成功!
    EXPECT_EQ(stored("select op_code from velmora_jz where in_iden = :bill"), "wangfang");
    EXPECT_EQ(stored("select je from velmora_jz where in_iden = :bill"), 748);
    EXPECT_EQ(stored("select md_je from velmora_jz where in_iden = :bill"), 0);
    EXPECT_EQ(stored("select count(*) from velmora_fyk_bak where in_iden = :bill"), 4);
    EXPECT_EQ(stored("select sum(je) from velmora_fyk_bak where in_iden = :bill"), 748);

    const QString paper = printed_bill();
    for (const char* expected : {"莫吉托", "748.00", "柒佰肆拾捌元整", "wangfang"})
        EXPECT_TRUE(paper.contains(expected)) << expected << " is not in " << qPrintable(paper);
    EXPECT_EQ(close_the_frame(), 0);
}

TEST_P(RealProgramOnEveryDesk, FillsTheScreenAndKeepsTheKeysAfterEveryBox)
{
    bill = stored("select max_iden + 1 from night_group");
    desktop.launch(program, "velmora");
    log_in("system");
    desktop.wait_for(frame_title);
    const QRect frame = desktop.geometry();
    if (GetParam() == Desktop::WindowManager::none)
        EXPECT_EQ(frame, QRect(0, 0, 1366, 768));
    else // below the title bar that the window manager adds
        EXPECT_EQ(frame.width(), 1366);

    desktop.press("F4");
    const QImage screen = wait_for_console(true);
    keep_picture(screen, "console");
    const auto is_bare_screen = [](const QColor& pixel) { return pixel == Qt::black; };
    EXPECT_LT(count_pixels(screen, is_bare_screen), screen.width() * screen.height() / 100);

    desktop.press("alt+s alt+s space"); // 结帐, with no bill number
    desktop.wait_for("提示");           // 是否要结帐？
    desktop.press("y");
    desktop.wait_for("提示："); // 请输入编号!
    desktop.press("Return");
    desktop.wait_for(frame_title);
    desktop.press("alt+e"); // 关闭, or the console that opens next would be this one, with the focus elsewhere
    wait_for_console(false);
    save_a_bill_for_three_dark_beers();
    EXPECT_EQ(stored("select je from velmora_fyk where in_iden = :bill"), 84);

    lock_and_unlock();
    EXPECT_EQ(close_the_frame(), 0);
}

// A cashier types ahead at any speed, also while boxes come and go, with a window manager or without. 结帐 without a
// bill asks 是否要结帐？ and, answered 是, says 请输入编号!; 关闭 then closes the console. The lock takes the password
// typed at once after it.
TEST_P(RealProgramOnEveryDesk, TakesEveryKeyTypedAheadInTheOrderTyped)
{
    const QString lock = "F10 Right Right Right Right Down Down Down Return";
    const QString quit = "F10 Down Down Return";
    desktop.launch(program, "velmora");
    log_in("system");
    desktop.wait_for(frame_title);
    // Where the console opens, once the frame has painted itself.
    const QRect console_area(20, 90, 400, 200);
    QImage without_console;
    wait_until("the frame to be painted", [&] {
        const QImage now = desktop.screen().copy(console_area);
        QThread::msleep(200);
        return std::exchange(without_console, now) == now;
    });
    struct Case {
        int delay_ms;
        QString yes;
    };
    const std::vector<Case> cases{{0, "y"}, {0, "Return"}, {5, "alt+y"}, {10, "Return"}, {30, "y"}, {60, "y"}};
    for (const auto& [delay_ms, yes] : cases) {
        SCOPED_TRACE(QString("%1 at %2 ms").arg(yes).arg(delay_ms).toStdString());
        // The lock comes last, so once it is there every key before it has been taken.
        desktop.press("F4 alt+s alt+s space " + yes + " Return alt+e " + lock, delay_ms);
        ASSERT_NO_THROW(desktop.wait_for(lock_title));
        EXPECT_NO_THROW(
            wait_until("the console to close", [&] { return desktop.screen().copy(console_area) == without_console; }));
        desktop.press("1 Return");

        // The frame asks whether to end only once the lock has let the cashier in.
        desktop.wait_for(frame_title);
        desktop.press(lock + " 1 Return " + quit, delay_ms);
        ASSERT_NO_THROW(desktop.wait_for("提示"));
        desktop.press("n");
    }
    EXPECT_EQ(close_the_frame(), 0);
}

// A key pressed with Alt is a command and never text, on a keyboard whose AltGr types more characters; where two
// buttons share the letter, it goes from the focus to the next of them, also after a bill has been saved and another
// guest's called up.
TEST_P(RealProgramOnEveryDesk, TakesAltWithALetterAsACommandAndNeverAsText)
{
    const QString other_guest = stored("select max(in_iden) from velmora_fyk").text();
    const QStringList other_guests_digits = other_guest.split("", Qt::SkipEmptyParts);
    bill = stored("select max_iden + 1 from night_group");
    desktop.use_keyboard_layout("de");
    desktop.launch(program, "velmora");
    log_in("system");
    choose_menu(4, 0); // 口令修改
    desktop.wait_for(frame_title);
    desktop.type("1");
    desktop.press("alt+e alt+x Tab n ISO_Level3_Shift+q Tab n ISO_Level3_Shift+q Tab space"); // AltGr+q types @
    confirm(); // 修改操作员口令成功!
    wait_until("the new password", [&] { return static_cast<bool>(check_password(books, "system", "n@")); });
    desktop.press("Escape");

    desktop.wait_for(frame_title);
    desktop.press("F4 Tab space");         // the console, and 开单
    desktop.press(tabs_back(3) + "space"); // 切换 leads to the entry of the fee list
    desktop.type("hpj");
    desktop.press("Return ctrl+a 3 alt+s Return"); // 保存
    confirm();
    EXPECT_EQ(stored("select je from velmora_fyk where in_iden = :bill"), 84);
    desktop.wait_for(frame_title);
    desktop.press("alt+x alt+w alt+z " + other_guests_digits.join(' ') + " Return alt+s alt+s space"); // 结帐
    desktop.wait_for("提示"); // 是否要结帐？
    desktop.press("y");
    wait_until("the checkout", [&] {
        return books.select_row("select count(*) from velmora_jz where in_iden = :bill", {{"bill", other_guest}})
                   .value() == 1;
    });
    confirm();
    EXPECT_EQ(close_the_frame(), 0);
}

// The filter dialog that opens beside the frame has the keys at once, as every dialog has. Clicked into again after a
// click on the frame, it has them back and keeps them: 5, and 0 half a second later, typed into its first condition's
// 值, and Alt+Q, leave none of the three rows that it shows. A click on the frame gives them back to the frame.
TEST_P(RealProgramOnEveryDesk, GivesTheKeysToADialogThatOpensAndToTheWindowThatTheCashierClicksInto)
{
    desktop.launch(program, "velmora-open", {"w_filter"});
    log_in("system");
    desktop.area_of(frame_title); // once the frame is there, the login has gone
    desktop.wait_for(no_title);
    const QRect dialog = desktop.area_of(no_title);
    const QRect rows(dialog.topLeft() + QPoint(24, 165), QSize(70, 50)); // below the heading of the rows shown
    const auto text_in_rows = [&] {
        return count_pixels(desktop.screen().copy(rows), [](const QColor& pixel) { return qGray(pixel.rgb()) < 100; });
    };
    wait_until("the rows in the dialog", [&] { return text_in_rows() > 0; });
    keep_picture(desktop.screen(), "filter");
    desktop.press("Tab Tab 5"); // from the first condition's 字段 to its 值

    desktop.click_on_screen({1200, 650});
    desktop.wait_for(frame_title);
    desktop.click_on_screen(dialog.topLeft() + QPoint(300, 100)); // the first condition's 值, after the 5
    QThread::msleep(500);
    desktop.press("0");
    QThread::msleep(500);
    desktop.press("alt+q"); // 确认
    EXPECT_NO_THROW(wait_until("the rows to be filtered away", [&] { return text_in_rows() == 0; }));
    EXPECT_NO_THROW(desktop.wait_for(no_title));

    desktop.click_on_screen({1200, 650});
    desktop.wait_for(frame_title);
    desktop.press("F10 Down Down Return"); // 退出, which asks first
    ASSERT_NO_THROW(desktop.wait_for("提示"));
    desktop.press("n");
    EXPECT_EQ(close_the_frame(), 0);
}

// 打印设置, reached through w_some's 打印: a page range that it refuses prints nothing and leaves it open for a valid
// one, and a click on 取消 closes it at once, without checking the print zoom that was typed in it.
TEST_P(RealProgramOnEveryDesk, PrintsNothingAfterARefusedRangeAndCancelsWithoutChecking)
{
    const QDir prints("prints");
    const auto printed = [&] { return prints.entryInfoList({"*.pdf"}, QDir::Files, QDir::Name); };
    desktop.launch(program, "velmora-open", {"w_some"});
    log_in("system");
    desktop.wait_for(frame_title);
    desktop.press("alt+p"); // 打印, which first tells that no ledger printer is set
    desktop.wait_for("提示：");
    desktop.press("Return");
    desktop.wait_for("打印设置");
    desktop.press("alt+g"); // 页码范围
    desktop.click(630, 49); // its field
    desktop.type("x'y");
    desktop.press("alt+p"); // 开始打印
    confirm();              // 设置打印的范围失败
    desktop.wait_for("打印设置");
    desktop.click(630, 49);
    desktop.press("ctrl+a");
    desktop.type("1"); // of the one page that the shifts fill
    desktop.press("alt+p");
    wait_until("the print of page 1", [&] { return !printed().isEmpty(); });
    EXPECT_EQ(printed().size(), 1) << "the refused range printed too";
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {printed().first().filePath()});
    ASSERT_TRUE(pdfinfo.waitForFinished());
    EXPECT_TRUE(QString(pdfinfo.readAll()).contains(QRegularExpression("Pages: +1\n")));

    desktop.click(479, 209); // 打印比例
    desktop.press("ctrl+a");
    desktop.type("abcZ");
    desktop.click(843, 151); // 取消
    EXPECT_NO_THROW(desktop.wait_for(frame_title)) << "取消 checked the zoom that it drops";
    EXPECT_EQ(printed().size(), 1);
    EXPECT_EQ(close_the_frame(), 0);
}

// An Alt+F4 typed as soon as the frame is active after the login still closes it: the program held the keyboard
// between the login and the frame, so the window manager could not hear it, and the program does what it would have
// done.
TEST_P(RealProgramOnEveryDesk, ClosesTheFrameOnAnAltF4RightAfterTheLogin)
{
    desktop.launch(program, "velmora");
    log_in("system");
    EXPECT_EQ(close_the_frame(), 0);
}

// The keys typed after 注销 reach the login that takes the frame's place, as those typed after 交接班 reach the frame
// for the next operator. The exit writes down who ends the shift.
TEST_P(RealProgramOnEveryDesk, TakesTheKeysTypedAheadAcrossALogOffAndAHandover)
{
    const QString log_off = "F10 Down Return";
    const QString handover = "F10 Right Down Down Down Return";
    const QString quit = "F10 Down Down Return";
    const auto shifts_of_liming = [&] {
        return books.select_row("select count(*) from work_log where name = 'liming'").value();
    };
    const Value shifts_before = shifts_of_liming();
    desktop.launch(program, "velmora");
    log_in("system");
    for (const int delay_ms : {0, 10, 30}) {
        SCOPED_TRACE(QString("at %1 ms").arg(delay_ms).toStdString());
        desktop.wait_for(frame_title);
        const QString frame = desktop.focused_window_id();
        desktop.press(log_off + " Return Return", delay_ms); // system again, by the login's Return Return
        wait_until("the frame to go", [&] { return desktop.focused_window_id() != frame; });
        ASSERT_NO_THROW(desktop.wait_for(frame_title));
    }
    desktop.press(handover + " l Tab 1 Return " + quit + " y", 0); // to liming, with the sample's password
    EXPECT_EQ(exit_code(), 0);
    EXPECT_EQ(shifts_of_liming(), shifts_before.integer() + 1);
}

// Each key typed from the moment that the program's first window shows reaches the login, in order: typed while the
// splash shows, while it gives way to the login, and once the login is there. The login offers system and the
// password 1 itself, so only a key lost or out of order keeps the frame from coming ("ystem" is no operator).
// VELMORA_STARTS asks for more starts.
TEST_P(RealProgramOnEveryDesk, TakesTheKeysTypedFromTheSplashOn)
{
    const QSize splash = picture_size("hexal") + QSize(0, 26); // and the line beneath the picture
    const int starts = std::max(10, qEnvironmentVariableIntValue("VELMORA_STARTS"));
    int lost = 0;
    int typed_on_the_splash = 0;
    for (int start = 0; start < starts; ++start) {
        desktop.wait_for({}); // the previous start's windows gone
        desktop.launch(program, "velmora");
        typed_on_the_splash += desktop.first_window() == splash ? 1 : 0;
        desktop.press("s y s t e m Return 1 Return", 30);
        QString title;
        wait_until("the frame or a box", [&] {
            title = desktop.focused_title();
            return title == frame_title || title == "提示"; // 验证登录有错
        });
        lost += title == frame_title ? 0 : 1;
        program.kill();
        program.waitForFinished();
    }
    EXPECT_EQ(lost, 0) << "starts of " << starts << " lost keys";
    EXPECT_GT(typed_on_the_splash, 0) << "the splash was never seen";
}

// Tab in the open list of operators keeps the highlighted one and goes on to the password, typed slowly, at 10 ms or
// at once: the handovers to liming, the first listed, back to system, the first listed then, and to liming again all
// go through, so that the exit writes down liming's shift and none of system's.
TEST_P(RealProgramOnEveryDesk, HandsOverByTabFromTheOpenListOfOperators)
{
    const QString handover = "F10 Right Down Down Down Return";
    const auto shifts_of = [&](const QString& operator_id) {
        return books.select_row("select count(*) from work_log where name = :id", {{"id", operator_id}})
            .value()
            .integer();
    };
    const auto shifts_before = std::pair{shifts_of("system"), shifts_of("liming")};
    desktop.launch(program, "velmora");
    log_in("system");
    for (const int delay_ms : {150, 10, 0}) {
        SCOPED_TRACE(QString("at %1 ms").arg(delay_ms).toStdString());
        desktop.wait_for(frame_title);
        desktop.press(handover);
        desktop.wait_for("交接班");
        desktop.press("alt+Down Down Tab 1 Return", delay_ms);
    }
    EXPECT_EQ(close_the_frame(), 0);
    EXPECT_EQ(shifts_of("system"), shifts_before.first);
    EXPECT_EQ(shifts_of("liming"), shifts_before.second + 1);
}

// The console's list of open bills, dropped by the number typed, does not stay drawn once another program has the
// focus: its highlighted row, below the number, is gone from the screen.
TEST_F(RealProgram, TheListOfOpenBillsClosesWhenAnotherProgramTakesTheFocus)
{
    const auto highlighted_pixels = [&] { return highlighted_pixels_in({60, 140, 100, 45}); }; // below the number
    desktop.launch(program, "velmora");
    log_in("system");
    desktop.wait_for(frame_title);
    desktop.press("F4");
    desktop.type("2");
    EXPECT_NO_THROW(wait_until("the list of open bills", [&] { return highlighted_pixels() > 500; }));

    BackgroundProgram other;
    other.setProcessEnvironment(desktop.environment);
    other.start("xmessage", {"-geometry", "+900+500", "another program"});
    desktop.wait_for("xmessage");
    EXPECT_NO_THROW(wait_until("the list to close", [&] { return highlighted_pixels() == 0; }));
    other.kill();
    other.waitForFinished();
    desktop.wait_for(frame_title);
    EXPECT_EQ(close_the_frame(), 0);
}

// The console shows the cashier's open bills below 编号 as it opens, and Esc still closes it at once. A list without a
// bill is not drawn at all: not for a cashier without open bills (the sample's are system's), nor after the last
// checkout. The first bill saved brings it.
TEST_P(RealProgramOnEveryDesk, ShowsTheListOfOpenBillsAtTheOpeningAndNoEmptyOne)
{
    bill = stored("select max_iden + 1 from night_group");
    desktop.launch(program, "velmora");
    log_in("wangfang");
    desktop.wait_for(frame_title);
    desktop.press("F4");
    wait_for_console(true);
    QRect entry; // green while it has the focus
    wait_until("the number entry", [&] {
        const QImage screen = desktop.screen();
        entry = {};
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                if (screen.pixelColor(x, y) == QColor(0, 255, 0))
                    entry |= QRect(x, y, 1, 1);
            }
        }
        return entry.width() > 50;
    });
    // Between the entry and the frame of the fee pane, the console shows its own colour unless a list hangs there.
    const QRect below_the_entry(entry.left(), entry.bottom() + 4, entry.width(), 8);
    const auto list_pixels = [&] {
        const auto is_list = [](const QColor& pixel) { return pixel != QColor(166, 202, 240); };
        return count_pixels(desktop.screen().copy(below_the_entry), is_list);
    };
    const auto expect_no_list = [&](const char* when) {
        QThread::msleep(500);
        EXPECT_EQ(list_pixels(), 0) << when;
    };
    expect_no_list("for a cashier without open bills");
    keep_picture(desktop.screen(), "console_without_bills");
    desktop.press("Escape");
    wait_for_console(false);

    save_a_bill_for_three_dark_beers();
    EXPECT_NO_THROW(wait_until("the list with the saved bill", [&] { return list_pixels() > 400; }));
    desktop.press("Escape");
    wait_for_console(false);
    desktop.press("F4");
    wait_for_console(true);
    EXPECT_NO_THROW(wait_until("the list of open bills at the opening", [&] { return list_pixels() > 400; }));
    keep_picture(desktop.screen(), "console_with_bills");
    desktop.press("Escape");
    wait_for_console(false);

    desktop.press("F4");
    wait_for_console(true);
    desktop.type(bill.text());
    desktop.press("Return alt+s alt+s space"); // 结帐
    confirm();
    wait_until("the checkout", [&] { return stored("select count(*) from velmora_jz where in_iden = :bill") == 1; });
    confirm();
    expect_no_list("after the last checkout");
    EXPECT_EQ(close_the_frame(), 0);
}

// A folder that was never set up: the cashier sees the box, and whoever started the program learns on its standard
// error which folder it is and what sets it up.
TEST_F(RealProgram, SaysWhichFolderIsNotSetUpAndWhatSetsItUp)
{
    const QTemporaryDir empty;
    const QString path = QDir::toNativeSeparators(empty.path());
    program.setWorkingDirectory(path);
    desktop.launch(program, "velmora");
    desktop.wait_for("提示"); // 读打印设置失败
    desktop.press("Return");
    ASSERT_TRUE(program.waitForFinished(60'000));
    EXPECT_NE(program.exitCode(), 0);
    const QString complaint = program.readAllStandardError();
    EXPECT_TRUE(complaint.contains(path + " is not set up")) << qPrintable(complaint);
    EXPECT_TRUE(complaint.contains("velmora-setup " + path)) << qPrintable(complaint);
    EXPECT_THAT(QDir(path).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), testing::IsEmpty());
}

// In the room console, 30 typed into 房号 drops the list of rooms. Esc closes that list, and the console stays, with
// whatever it holds; the next Esc closes the console.
TEST_P(RealProgramOnEveryDesk, ClosesTheListOfRoomsAloneByEsc)
{
    // The first row of the list, highlighted, on either desk.
    const auto highlighted_pixels = [&] { return highlighted_pixels_in({75, 150, 160, 45}); };
    desktop.launch(program, "velmora-open", {"w_velmora_gl"});
    log_in("system");
    desktop.wait_for(frame_title);
    wait_for_console(true);
    desktop.type("30");
    EXPECT_NO_THROW(wait_until("the list of rooms", [&] { return highlighted_pixels() > 1000; }));
    desktop.press("Escape");
    EXPECT_NO_THROW(wait_until("the list to close", [&] { return highlighted_pixels() == 0; }));
    const QImage screen = wait_for_console(true);
    keep_picture(screen, "room_list_closed");
    desktop.press("Escape");
    wait_for_console(false);
    EXPECT_EQ(close_the_frame(), 0);
}

/// The program through a really stopped PostgreSQL server.
class RealProgramServerRestart : public ServerRestart<RealProgram> {
protected:
    QString stored_password()
    {
        return books.select_row("select password from user_password where userid = 'system'").value().text();
    }
};

TEST_F(RealProgramServerRestart, AFailedReadIsToldOnceAndForWhatItIs)
{
    desktop.launch(program, "velmora");
    log_in("system");
    const QString password = stored_password();
    desktop.wait_for(frame_title);
    {
        const StoppedTestServer stopped;
        choose_menu(1, 1); // 结帐补打, whose bill numbers cannot be read
        desktop.wait_for("提示信息");
        desktop.press("Escape");
        desktop.wait_for(frame_title);
        desktop.press("alt+e"); // 关闭

        choose_menu(4, 0); // 口令修改
        desktop.wait_for(frame_title);
        desktop.type("1\tnew\tnew\t");
        desktop.press("space");
        confirm(); // the account cannot be read, which leaves the entries and the focus as they are
    }
    desktop.wait_for(frame_title);
    desktop.press("space");
    confirm();
    wait_until("the new password", [&] { return stored_password() != password; });
    EXPECT_EQ(close_the_frame(), 0);
}

} // namespace
