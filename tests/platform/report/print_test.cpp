/*
 * Prints one banded report to a file, to a print queue or to the default PDF printer, and checks
 * the text, the colours and the number of prints that come out. The fixture lays out and loads the
 * report; a test then changes its print settings or its definition, calls print() and reads the
 * result back. Where a print must fail, expect_box() comes before print(), since the box appears
 * during that call. The failure cases also check that nothing was counted or left behind.
 */
#include "support/desktop.h"
#include "support/pixels.h"
#include "support/print_queue.h"
#include "support/small_file_system.h"
#include "support/stock_fixture.h"

#include <QDir>
#include <QTemporaryDir>

#include <cups/cups.h>

using testing::AllOf;

namespace {

/// A report of 100 lines, in which line n costs n yuan and one fen.
class PrintedReport : public StockFixture {
protected:
    PrintedReport()
    {
        Layout layout{.style = Layout::Style::banded,
                      .columns = {{"name", ColumnType::text()}, {"price", ColumnType::decimal(2)}}};
        layout.add(Band::header, {text_element("title", "金额明细").sized(16).bold().centered().at(0, 0, 500, 40)});
        layout.add_columns({{"项目", 380, field("name").bordered()}, {"金额", 120, field("price").bordered()}});
        layout.add(Band::summary, {computed("total", "'总计' + string(sum(price for all), '#.00')").at(0, 0, 300)});
        layout.add(Band::footer, {computed("part", "'本页' + string(sum(price for page), '#.00')").at(0, 0, 300),
                                  computed("folio", "'第' + page() + '/' + pagecount() + '页'").at(380, 0, 120)});
        std::vector<Row> lines;
        // The prices add up to 5050 + 100 × 0.01 = 5051.00, the total that the tests look for.
        for (int n = 1; n <= 100; ++n)
            lines.push_back({QString("line%1").arg(n), QString("%1.01").arg(n)});
        report = &open_grid(layout);
        report->load(lines);
    }

    // The pages are divided by form feeds. Spaces are taken out, so that the gaps between columns
    // do not matter, and expected texts must be written without them.
    QStringList printed_pages() { return last_print().remove(' ').split('\f', Qt::SkipEmptyParts); }

    Grid* report;
};

TEST_F(PrintedReport, HoldsEveryLineOnceWithPageSumsAndTheTotal)
{
    ASSERT_TRUE(report->print());
    screenshot_print("report");
    const QStringList pages = printed_pages();
    ASSERT_EQ(pages.size(), 3);
    // Runs on across the pages, so that a line lost, repeated or out of order at a page break
    // fails the comparison.
    int n = 0;
    for (int page = 0; page < 3; ++page) {
        Decimal sum;
        // Only detail lines hold "line"; the title, the column headings and the sums drop out.
        for (const QString& line : pages[page].split('\n').filter("line")) {
            const QString price = QString("%1.01").arg(++n);
            EXPECT_EQ(line, QString("line%1").arg(n) + price);
            sum = sum + Value(price).number();
        }
        EXPECT_THAT(pages[page], Includes("金额明细"));
        EXPECT_THAT(pages[page], Includes("本页" + sum.to_string() + QString("第%1/3页").arg(page + 1)));
        // The summary follows the last row, so the total belongs on the third page and on no
        // other.
        EXPECT_EQ(pages[page].contains("总计5051.00"), page == 2);
    }
    EXPECT_EQ(n, 100);
}

TEST_F(PrintedReport, ThePreviewTurnsThePagesThatArePrinted)
{
    report->print_settings().preview = true;
    report->print_settings().rulers = true;
    screenshot("preview");
    report->scroll_pages(1);
    EXPECT_EQ(report->page_count(), 3);
    EXPECT_EQ(report->current_page(), 2);

    // The range 2-3 and the even pages together leave page 2 alone, which is the page that the
    // preview shows.
    report->print_settings().page_range = "2-3";
    report->print_settings().pages = PrintSettings::Pages::even;
    ASSERT_TRUE(report->print());
    ASSERT_EQ(printed_pages().size(), 1);
    // Turning the page has moved the current row to the first row of page 2, so its name must
    // begin the first line printed.
    EXPECT_THAT(printed_pages()[0].split('\n').filter("line").value(0).toStdString(),
                testing::StartsWith(report->text(report->current_row(), "name").toStdString()));
}

TEST_F(PrintedReport, MarksNoRowAsCurrentOnPaper)
{
    // The mark shows where a row is the current one. Row 2 is made current below, so the text
    // would be printed if paper followed the screen.
    report->change_definition().add(Band::detail,
                                    {computed("mark", "'当前'").visible_if("getrow() = currentrow()").at(500, 0, 60)});
    report->set_current_row(2);
    ASSERT_TRUE(report->print());
    EXPECT_THAT(last_print(), testing::Not(Includes("当前")));
}

TEST_F(PrintedReport, PrintsInGreyWhenOneColourIsAsked)
{
    // Gives the page strong colours; without them the full-colour case would find nothing but
    // grey.
    report->change_definition().add(Band::header,
                                    {text_element("mark", "红字").colored(Qt::red).on(Qt::yellow).at(0, 40, 120, 30)});
    report->print_settings().file_name = "chosen.pdf";
    for (const auto& [color, is_grey] :
         {std::pair{PrintSettings::Color::single, true}, std::pair{PrintSettings::Color::full, false}}) {
        report->print_settings().color = color;
        ASSERT_TRUE(report->print());
        const QTemporaryDir pictures;
        // Draws the first page alone, and -singlefile keeps the page number out of the picture's
        // name, so that it is page.png.
        BackgroundProgram().output_of("pdftoppm",
                                      {"-png", "-r", "50", "-singlefile", "chosen.pdf", pictures.filePath("page")});
        const QImage page(pictures.filePath("page.png"));
        ASSERT_FALSE(page.isNull());
        // Saturation runs from 0 to 255, and up to 8 still passes for grey. The full-colour print
        // must have at least one pixel above that.
        EXPECT_EQ(count_pixels(page, [](const QColor& pixel) { return pixel.hsvSaturation() > 8; }) == 0, is_grey);
    }
}

TEST_F(PrintedReport, AFailedPrintSaysSo)
{
    report->print_settings().file_name = "no/such/folder/report.pdf";
    expect_box("提示", "…");
    EXPECT_FALSE(report->print());
    EXPECT_EQ(print_count(), 0);
}

// Answers an empty string for a file that cannot be opened, so a lost file also fails the
// comparison with its old text.
QString contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

TEST_F(PrintedReport, APrintThatDoesNotFitOnItsDiskFailsAndLeavesNoPartOfItself)
{
    if (!SmallFileSystem::is_possible())
        GTEST_SKIP() << "mounting a small file system needs root";
    {
        // Each small disk lives for its own block, so it is gone before the next case and before
        // the last print, which must succeed.
        const SmallFileSystem full_printer("prints");
        expect_box("提示", "打印失败!请检查打印机.");
        EXPECT_FALSE(report->print());
        EXPECT_EQ(print_count(), 0);
    }
    {
        const SmallFileSystem full_folder("chosen"); // once this file takes its one page
        QFile older("chosen/report.pdf");
        // The flush matters: write() may only fill the buffer, and a lack of space would show
        // later, unnoticed.
        ASSERT_TRUE(older.open(QIODevice::WriteOnly) && older.write("older") == 5 && older.flush());
        older.close();
        report->print_settings().file_name = "chosen/report.pdf";
        expect_box("提示", "打印失败!请检查打印机.");
        EXPECT_FALSE(report->print());
        EXPECT_EQ(contents("chosen/report.pdf"), "older");
        // Hidden files are listed too, so that a partial file under a dotted name would be found.
        EXPECT_EQ(QDir("chosen").entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});
    }
    // Without a file name the report goes to the printer again, and it must come out whole after
    // the two failures.
    report->print_settings().file_name.clear();
    ASSERT_TRUE(report->print());
    EXPECT_EQ(printed_pages().size(), 3);
    EXPECT_THAT(printed_pages()[2], Includes("总计5051.00"));
}

TEST_F(PrintedReport, APrintCountsOnceTheQueueHasTakenIt)
{
    if (!PrintQueue::is_possible())
        GTEST_SKIP() << "the print queue needs root";
    PrintQueue queue;
    // A print without a file name goes to the default printer, so this leads the prints below into
    // the queue.
    ASSERT_TRUE(set_default_printer("bills"));

    queue.hold_jobs(); // a printer that is off: the job waits in the queue
    EXPECT_TRUE(report->print());
    queue.resume();
    EXPECT_THAT(queue.text_of_job(1), AllOf(Includes("line1"), Includes("本页"), Includes("总计5051.00")));

    queue.refuse_jobs();
    expect_box("提示", "打印失败!请检查打印机.");
    EXPECT_FALSE(report->print());
    // The held job is still the only one; the refused print has added none.
    EXPECT_EQ(queue.job_count(), 1);

    queue.stop();
    expect_box("提示", "打印失败!请检查打印机.");
    EXPECT_FALSE(report->print());
    EXPECT_EQ(print_count(), 0); // nor did the print go to the PDF printer in its stead
}

TEST_F(PrintedReport, GoesToThePdfPrinterOnlyOnADeskWithoutAPrintSystem)
{
    // The CUPS library looks for its settings in this folder, so files written here change which
    // print system the program sees.
    const QDir cups_settings(qEnvironmentVariable("CUPS_SERVERROOT"));
    const struct {
        const char* desk;
        // An empty name stands for the desk without CUPS, for which no settings are written.
        QString file;
        QString text;
    } desks[]{
        {"without CUPS", {}, {}},
        {"whose own print server is stopped", "cupsd.conf", "Listen localhost:631\n"},
        {"led to a print server that is away", "client.conf", "ServerName " + cups_settings.filePath("away") + '\n'},
    };
    // The desk without CUPS must come first: its print makes the count 1, and the two failures
    // after it must leave it there.
    for (const auto& desk : desks) {
        SCOPED_TRACE(desk.desk);
        const bool is_without = desk.file.isEmpty();
        QFile settings(cups_settings.filePath(desk.file));
        if (!is_without) {
            ASSERT_TRUE(settings.open(QIODevice::WriteOnly) && settings.write(desk.text.toUtf8()) > 0);
            settings.close();
            expect_box("提示", "打印失败!请检查打印机.");
        }
        cupsSetServer(nullptr); // the CUPS library reads its settings again, as at a start
        EXPECT_EQ(report->print(), is_without);
        EXPECT_EQ(print_count(), 1); // the one on the desk without CUPS
        if (!is_without)
            settings.remove();
    }
    // Has the library read its settings once more, now that the files are removed, so that later
    // tests do not inherit the last desk's server.
    cupsSetServer(nullptr);
}

} // namespace
