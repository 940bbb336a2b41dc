/*
 * Exercises gf_print, which opens w_setprint on a copy of the caller's report, and the settings
 * that window saves per report in MyClass_print_report. A 150-row report is built without a
 * window, and in_window() runs a test's steps inside w_setprint before closing it with Escape.
 * Prints are judged by the page numbers in their footers, by their text and by their paper size.
 * Saved settings are checked by opening the window again or by reading the table, and failures are
 * forced in the database and on the disk.
 */
#include "basic/library.h"
#include "basic/printing/gf_print.h"
#include "basic/printing/n_set_printer.h"
#include "platform/report/nested_report.h"
#include "platform/system/settings_file.h"
#include "support/small_file_system.h"
#include "support/window_test.h"

#include <QApplication>
#include <QDir>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

// The footer puts the page number in place of the 0 in its format, which print() later looks for.
// The blue colour expression is there so that a test can see the window's copy drop it.
Layout stock_list()
{
    Layout list{.style = Layout::Style::banded, .columns = {{"name", ColumnType::text()}}};
    list.add(Band::header, {text_element("xtm").centered().sized(14).at(0, 0, 600, 32),
                            text_element("zbr").at(0, 32, 300), text_element("dqsj").right().at(300, 32, 300)});
    list.add_columns({{"名称", 600, field("name").bordered().colored_by("rgb(0,0,255)")}});
    list.add(Band::footer, {computed("page", "page()").format_as("第0页").at(0, 0, 100)});
    return list;
}

class ReportPrint : public WindowTest {
protected:
    ReportPrint()
    {
        register_basic();
        EXPECT_TRUE(set_default_printer(pdf_printer));
        report.set_layout(stock_list(), "d_stock");
        std::vector<Row> items;
        for (int number = 1; number <= 150; ++number)
            items.push_back({QString("item%1.").arg(number)});
        report.load(items);
    }

    // The steps are registered before gf_print opens the window. They may capture a test's local
    // variables by reference, since they run while this call is still in progress.
    void in_window(const std::function<void()>& steps)
    {
        when_opened("w_setprint", [this, steps] {
            steps();
            press(Qt::Key_Escape);
        });
        gf_print(report);
        settle();
    }

    const PrintSettings& settings() { return grid("dw_1").definition().print; }

    /// Prints, and answers the numbers of the pages that came out.
    QString print()
    {
        // Page numbers are joined without a separator, so pages 2 and 4 give "24" and two collated
        // copies "12341234". This stays unambiguous while the report has fewer than ten pages.
        click("cb_2");
        QString pages;
        for (const QRegularExpressionMatch& match : QRegularExpression("第 ?(\\d+) ?页").globalMatch(last_print()))
            pages += match.captured(1);
        return pages;
    }

    /// In points.
    static QString printed_paper()
    {
        QProcess pdfinfo;
        // Entries are sorted by name and the files are numbered with leading zeros, so the last
        // one is the newest. At least one print must have been made.
        pdfinfo.start("pdfinfo", {QDir("prints").entryInfoList(QDir::Files).last().filePath()});
        pdfinfo.waitForFinished();
        return QRegularExpression(R"(Page size: +(\d+ x \d+))").match(pdfinfo.readAll()).captured(1);
    }

    // Two boxes follow one click: first the question, answered with yes, then the result, which a
    // test may replace by the failure text.
    void save(const QString& result = "保存成功")
    {
        expect_box("提示", "系统对打印数据已进行了预设, \n\r请确定是否要更改预设数据", yes);
        expect_box("提示", result);
        click("cb_s");
    }

    // Each row comes back as its values joined by bars, in the order of this select.
    QStringList saved()
    {
        return rows("select width, length, orientation, papersize, pzoom, pmode, left1, right1, top1, bottom1"
                    " from MyClass_print_report");
    }

    // The ten values must follow the column order here. The row is keyed by d_stock, the name the
    // fixture gives the report's layout; under another name the window would not find it.
    void store(const QString& values)
    {
        sql("insert into MyClass_print_report (datawindowname, width, length, orientation, papersize, pzoom, pmode,"
            " left1, right1, top1, bottom1) values ('d_stock', " +
            values + ")");
    }

    // Paper names carry padding blanks, which are trimmed to match the entries of the list.
    void pick_paper(int number) { pick("ddlb_1", n_printer().of_getpaperwhname(number).trimmed()); }

    /// Drags from one place of a ruler to another.
    void drag(const QString& ruler_name, QPoint from, QPoint to)
    {
        // Points are given in the ruler's own coordinates and mapped to its window. Sending the
        // events to the window handle lets Qt deliver them as real input, so a drag may end
        // outside the ruler.
        const auto* ruler = grid("dw_1").findChild<QWidget*>(ruler_name);
        QWidget* top = ruler->window();
        QTest::mousePress(top->windowHandle(), Qt::LeftButton, {}, ruler->mapTo(top, from));
        QTest::mouseMove(top->windowHandle(), ruler->mapTo(top, to));
        QTest::mouseRelease(top->windowHandle(), Qt::LeftButton, {}, ruler->mapTo(top, to));
        settle();
    }

    Grid report;
};

TEST_F(ReportPrint, StampsTheReportAndPrintsACopyInBlack)
{
    // The quote shows that a user name is stamped on the report as plain text and does not break
    // an expression.
    globals().gstruserid = "o'neil";
    in_window([&] {
        screenshot("w_setprint");
        EXPECT_TRUE(settings().preview && settings().rulers);
        // In centimetres, the A4 size used when nothing is saved.
        EXPECT_EQ(text_of("sle_width") + " x " + text_of("sle_height"), "21 x 29.7");
        EXPECT_EQ(grid("dw_1").definition().find("name")->color_expression, "");
        EXPECT_EQ(focused(), "cb_2");
        EXPECT_EQ(print(), "1234");
        EXPECT_THAT(last_print(), AllOf(Includes("制表人: o'neil"), Includes("制表时间: 2"), Includes("item150.")));
        EXPECT_EQ(focused(), "cb_close");
        screenshot_print("report");
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(), "cb_2");
        // Turns the page in the window just before it closes. The caller's orientation is checked
        // afterwards and must not have followed; the document name, taken from the title text, is
        // written to the caller's report.
        click("rb_2");
    });
    EXPECT_EQ(report.row_count(), 150);
    EXPECT_EQ(report.definition().print.orientation, Orientation::printer_default);
    EXPECT_EQ(report.definition().print.document_name, report.object("xtm").text);

    report.reset();
    gf_print(report); // opens nothing

    // Has no xtm object to take a title from, so the document name must fall back to a fixed one.
    Grid untitled;
    Layout plain{.columns = {{"name", ColumnType::text()}}};
    plain.add_columns({{"名称", 200, field("name")}});
    untitled.set_layout(plain, "d_plain");
    untitled.load({{QString("item")}});
    when_opened("w_setprint", [this] { press(Qt::Key_Escape); });
    gf_print(untitled);
    EXPECT_EQ(untitled.definition().print.document_name, "Corvane软件");
}

TEST_F(ReportPrint, ThePrinterButtonOpensThePrintDialogOverTheWindowAndPrintsNothing)
{
    in_window([&] {
        QWidget* const window = QApplication::activeWindow();
        // Both answers must leave the print count at 0 and the default printer unchanged, and a
        // normal print must still work afterwards.
        for (const auto answer : {&QDialog::reject, &QDialog::accept}) {
            bool was_right = false;
            QTimer watch; // the dialog holds the click up until it is answered
            // Checks every 10 ms until the active modal widget is a print dialog, then stops
            // itself before answering. If none is recognised, was_right stays false.
            QObject::connect(&watch, &QTimer::timeout, [&] {
                if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                    watch.stop();
                    was_right = dialog->parentWidget() == window && !dialog->testOption(QPrintDialog::PrintPageRange) &&
                                !dialog->testOption(QPrintDialog::PrintSelection);
                    (dialog->*answer)();
                }
            });
            watch.start(10);
            click("cb_printersetup");
            EXPECT_TRUE(was_right);
        }
        EXPECT_EQ(print_count(), 0);
        EXPECT_EQ(default_printer(), pdf_printer);
        EXPECT_EQ(print(), "1234");
    });
}

TEST_F(ReportPrint, EachPrintFollowsThePresentChoices)
{
    in_window([&] {
        click("cbx_ls");
        EXPECT_EQ(print(), "24");
        // Choosing odd pages releases the even choice; with both in force nothing would be left to
        // print.
        click("cbx_js");
        EXPECT_EQ(print(), "13");
        click("rb_range");
        // The full-width comma and dash of a Chinese keyboard count like the plain ones. Page 4 is
        // printed too, so the odd choice no longer applies to a range.
        fill("sle_page_range", "1，3－4");
        EXPECT_EQ(print(), "134");
        // A refused range prints nothing, and the window stays for a valid one.
        for (const char* bad : {"x'y", "3-2", "0"}) {
            fill("sle_page_range", bad);
            expect_box("提示", "设置打印的范围失败");
            const int prints = print_count();
            click("cb_2");
            EXPECT_EQ(print_count(), prints) << bad;
            ASSERT_TRUE(is_open("w_setprint"));
        }
        fill("sle_page_range", "2");
        EXPECT_EQ(print(), "2");
        click("rb_curr");
        // The presses build on each other: page 4, back to 3, then 1, then on to 2. The current
        // page remains 2 when cbx_printview is clicked next.
        for (const auto& [button, page] : {std::pair{"cb_5", "4"}, {"cb_7", "3"}, {"cb_6", "1"}, {"cb_8", "2"}}) {
            click(button);
            EXPECT_EQ(print(), page);
        }
        click("cbx_printview");
        EXPECT_EQ(print(), "2");
        click("rb_all");
        fill("em_copy", "0");
        expect_box("提示", "设置打印的份数失败");
        const int prints = print_count();
        click("cb_2");
        EXPECT_EQ(print_count(), prints);
        fill("em_copy", "2");
        EXPECT_EQ(print(), "12341234");
    });
}

TEST_F(ReportPrint, MarginsAndZoomKeepTheirLimits)
{
    // Left, top, right and bottom, as in QMargins. The left margin steps from 2 to 1 and the
    // second press leaves it there, while the top, already 0, does not go negative.
    report.print_settings().margins = {2, 0, 250, 1000};
    in_window([&] {
        for (const char* arrow : {"vsb_1.down", "vsb_1.down", "vsb_2.down", "vsb_3.up", "vsb_4.down"})
            click(arrow);
        EXPECT_EQ(settings().margins, QMargins(1, 0, 251, 999));
        EXPECT_EQ(text_of("sle_right"), "251");

        fill("sle_zoom", "075");
        press(Qt::Key_Return);
        EXPECT_EQ(text_of("sle_zoom"), "75");
        EXPECT_EQ(print(), "123");
        // 201 is above the limit, so the scale stays 75 although the field keeps the text. The
        // arrows count from that text: up would give 202 and is refused, down gives 200 and is
        // taken.
        fill("sle_zoom", "201");
        press(Qt::Key_Return);
        click("vsb_zoom.up");
        EXPECT_EQ(settings().scale, 75);
        click("vsb_zoom.down");
        EXPECT_EQ(settings().scale, 200);

        click("vsb_5.up");
        // The step up had set the preview zoom to 101, and the refused text must leave it so.
        fill("sle_zoom_2", "x");
        expect_box("提示", "请输入有效数字");
        press(Qt::Key_Return);
        EXPECT_EQ(settings().preview_zoom, 101);
    });
}

TEST_F(ReportPrint, CancelClosesAtOnceWithoutCheckingWhatItDrops)
{
    for (const char* zoom : {"sle_zoom", "sle_zoom_2"}) {
        when_opened("w_setprint", [&] {
            // Leaves an unfinished, invalid entry in the field. No box is expected, so checking it
            // on the way out would show up here.
            fill(zoom, "abcZ");
            click("cb_close");
        });
        gf_print(report);
        settle();
        EXPECT_FALSE(is_open("w_setprint")) << zoom;
    }
    EXPECT_EQ(print_count(), 0);
    EXPECT_EQ(report.definition().print.scale, 100);
}

TEST_F(ReportPrint, MarginsCanBeDraggedOnTheRulers)
{
    in_window([&] {
        const auto* ruler = grid("dw_1").findChild<QWidget*>("top_ruler");
        // The scroll bar comes a moment later, and moves the paper aside.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ruler->width() < grid("dw_1").contentsRect().width(); }));
        // Pixels per centimetre, rounded from 37.8 at 96 dots per inch. The tolerance of 100, one
        // millimetre, absorbs the rounding.
        constexpr int centimetre = 38;
        // The 21 cm wide paper lies centred under the ruler, so half of the remaining width is on
        // its left.
        const int paper_left = (ruler->width() - 21 * centimetre) / 2;
        drag("top_ruler", {paper_left + centimetre, 10}, {paper_left + 3 * centimetre, 60});
        EXPECT_NEAR(text_of("sle_left").toInt(), 3000, 100);
        // The right margin starts at 20 cm and is pulled to 22, past the paper's edge at 21, so it
        // must stop at 0 and not turn negative.
        drag("top_ruler", {paper_left + 20 * centimetre, 10}, {paper_left + 22 * centimetre, 10});
        EXPECT_EQ(text_of("sle_right"), "0");
        // The vertical ruler's scale begins 28 pixels down. Moving from 1 cm to 2 cm changes the
        // top margin alone; the bottom must still be 1000.
        drag("left_ruler", {10, 28 + centimetre}, {10, 28 + 2 * centimetre});
        EXPECT_NEAR(settings().margins.top(), 2000, 100);
        EXPECT_EQ(text_of("sle_bottom"), "1000");
        screenshot("w_setprint_dragged");
        click("cbx_1");
        EXPECT_FALSE(ruler->isVisible());
    });
}

TEST_F(ReportPrint, SavedSettingsReturnAtTheNextOpening)
{
    QStringList first_code;
    in_window([&] {
        // Saving stays disabled until cbx_save is ticked.
        EXPECT_FALSE(control("cb_s").isEnabled());
        click("cbx_save");
        click("cbx_qszz");
        save();
        EXPECT_THAT(saved(), ElementsAre("0|0|2|0|100|0|1000|1000|1000|1000"));
        first_code = rows("select code from MyClass_print_report");
    });
    in_window([&] {
        EXPECT_TRUE(control<QAbstractButton>("cbx_qszz").isChecked());
        // Paper 11 fills in 1480 x 2100, rb_2 makes the orientation 1, and the arrows give a left
        // margin of 1001 and a zoom of 99. The second save must replace the row and keep its code.
        pick_paper(11);
        for (const char* name : {"cbx_qszz", "rb_2", "vsb_1.up", "vsb_zoom.down", "cbx_save"})
            click(name);
        save();
    });
    EXPECT_THAT(saved(), ElementsAre("1480|2100|1|11|99|1|1001|1000|1000|1000"));
    EXPECT_EQ(rows("select code from MyClass_print_report"), first_code);
    in_window([&] {
        EXPECT_FALSE(control("cbx_qszz").isEnabled());
        EXPECT_TRUE(control("p_2").isVisible());
        EXPECT_EQ(text_of("sle_width") + '|' + text_of("sle_left") + '|' + text_of("sle_zoom"), "14.8|1001|99");
        print();
        // Landscape on paper 11: the saved paper and orientation reach the printed page, not just
        // the fields.
        EXPECT_EQ(printed_paper(), "595 x 420");
    });
}

TEST_F(ReportPrint, UnusableSavedValuesAreSkippedAndTwinRowsMerged)
{
    // In column order: width with a trailing blank, length, orientation, paper, zoom, mode, then
    // left, right, top and bottom. Usable values are kept, such as 984 shown as 9.84 cm and the
    // bottom margin of 700; the rest fall back to defaults, such as 100 for the zoom of 0 and 1000
    // for each bad margin.
    const QString values = "'984 ', '12000', '7', '256', '0', '1', 'abc', '', '-5', '700'";
    store(values);
    in_window([&] {
        EXPECT_EQ(settings().margins, QMargins(1000, 1000, 1000, 700));
        EXPECT_EQ(settings().scale, 100);
        EXPECT_EQ(text_of("sle_width") + " x " + text_of("sle_height"), "9.84 x 120");
    });
    // A second row for the same report makes the saved margins ambiguous, so the bottom margin is
    // back at 1000. Saving then leaves a single row, with the width padded to 0984.
    store(values);
    in_window([&] {
        EXPECT_EQ(text_of("sle_bottom"), "1000");
        click("cbx_save");
        save();
    });
    EXPECT_THAT(saved(), ElementsAre("0984|12000|2|256|100|1|1000|1000|1000|1000"));
}

TEST_F(ReportPrint, ASavedPaperThatThePrinterCannotKeepIsTold)
{
    if (!SmallFileSystem::is_possible())
        GTEST_SKIP() << "mounting a small file system needs root";
    store("'984', '1200', '1', '256', '100', '1', '1000', '1000', '1000', '1000'");
    const SmallFileSystem disk("small", 16);
    // The target is another file system, where QFile::rename copies and then removes. The link
    // keeps the file reachable under its usual name, and the disk is filled after the move so that
    // later writes have no room.
    ASSERT_TRUE(QFile::rename("printers.ini", disk.path("printers.ini")));
    ASSERT_TRUE(QFile::link(disk.path("printers.ini"), "printers.ini"));
    disk.fill();
    const std::optional<QStringList> settings = read_lines("printers.ini");

    expect_box("提示", "无法写入文件printers.ini(磁盘已满或没有写入权限),打印机的自定义纸张未能设为本报表保存的大小!");
    // Opening alone is enough, as the custom size of the saved paper 256 is written to
    // printers.ini at that point. The comparison that follows shows that the failed write has not
    // damaged the old content.
    in_window([] {});
    EXPECT_EQ(read_lines("printers.ini"), settings);
}

TEST_F(ReportPrint, AFailedOrDeclinedSaveWritesNothing)
{
    in_window([&] {
        click("cbx_save");
        expect_box("提示", "系统对打印数据…", no);
        click("cb_s");
        // Every step of the save is made to fail once. The table must still be empty at the end,
        // so a failure after the insert has to undo it as well.
        for (int step = 1; step <= 6; ++step) { // lock, count, serial, delete, insert, commit
            fail_step(step);
            save("保存失败");
        }
        EXPECT_THAT(saved(), ElementsAre());
    });
}

TEST_F(ReportPrint, ACompositeReportPrintsTheTextsOfItsDropDowns)
{
    register_layout("ddw_stores", [] {
        return Layout{.arguments = {"venue"}, .columns = {{"code", ColumnType::text()}, {"name", ColumnType::text()}}};
    });
    register_layout("d_store_lines", [] {
        Layout lines{.columns = {{"goods", ColumnType::text()}, {"store", ColumnType::text(3)}}};
        lines.add_columns(
            {{"品名", 200, field("goods")}, {"仓库", 200, field("store").drop_down("ddw_stores", "name", "code")}});
        return lines;
    });
    Layout composite{.style = Layout::Style::banded};
    composite.add(Band::detail, {nested_report("cc1", "d_store_lines").at(0, 0, 400, 200)});
    report.set_layout(composite, "d_composite");
    report.child("cc1")->load({{"啤酒", "K01"}});
    // The drop-down's rows are loaded by hand, and its layout expects an argument. The printed
    // copy must therefore carry these rows along to turn K01 into the store's name.
    report.child("cc1")->child("store")->load({{"K01", "二楼酒水库"}});
    // The nested report sits in the detail band, which is printed once per row, so the composite
    // needs a row of its own.
    report.insert_row();

    in_window([&] { print(); });
    EXPECT_THAT(last_print(), AllOf(Includes("啤酒 二楼酒水库"), Not(Includes("K01"))));
    // The text replaces the code on paper alone; the caller's data must still hold K01.
    EXPECT_EQ(report.child("cc1")->text(1, "store"), "K01");
}

} // namespace
