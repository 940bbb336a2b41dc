/*
 * Checks n_set_printer against a PDF printer and the settings kept in printers.ini: describing
 * printers, choosing paper and orientation, and the page setup and print dialogs. Calls report
 * success as 1 and refusal as -1, and hand further results back through reference arguments, so
 * the tests fill those beforehand to see what was left alone. Dialogs block their caller, which is
 * why the steps for one are queued before the call that opens it. Two smaller tests cover the
 * printer choice of w_center and the row colours of gf_setrowcolor.
 */
#include "basic/printing/gf_setrowcolor.h"
#include "basic/windows/w_center.h"
#include "platform/ui/look.h"
#include "support/hands.h"
#include "support/window_test.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>

namespace {

class PrinterService : public WindowTest {
protected:
    PrinterService() { EXPECT_EQ(printer.of_set_default(pdf_printer), 1); }

    /// Number, width and length; -1 for what was not passed back.
    std::array<int, 3> paper(const QString& name = pdf_printer)
    {
        std::array answer{-1, -1, -1};
        printer.of_getpapersize(name, answer[0], answer[1], answer[2]);
        return answer;
    }

    // The zero timer fires once the dialog runs its own event loop, so this must come right before
    // the call that opens the dialog. A modal widget that is not a QDialog makes the reference
    // cast throw.
    static void in_next_dialog(const std::function<void(QDialog&)>& steps)
    {
        QTimer::singleShot(0, [steps] { steps(dynamic_cast<QDialog&>(*QApplication::activeModalWidget())); });
    }

    // A directory under the file's name can be neither read nor written as a file, even by root,
    // whom file permissions would not stop.
    static void spoil_settings()
    {
        QFile::remove("printers.ini");
        QDir().mkdir("printers.ini");
    }

    n_set_printer printer;
};

TEST_F(PrinterService, DescribesAPrinterAndRefusesAnUnknownOne)
{
    // One entry longer than the printer list and filled with old text: the call must overwrite
    // from the front, keep the size and leave the extra last entry untouched.
    const QStringList earlier(printer.of_getprinterlist_count() + 1, "早先的");
    QStringList names = earlier;
    EXPECT_EQ(printer.of_getprinterlist(names), printer.of_getprinterlist_count());
    EXPECT_TRUE(names.contains(pdf_printer));
    EXPECT_EQ(names.size(), earlier.size());
    EXPECT_EQ(names.back(), earlier.back());
    EXPECT_EQ(printer.of_getportname(pdf_printer), "prints");
    EXPECT_EQ(printer.of_getstatus(pdf_printer), 0);
    EXPECT_EQ(printer.of_getattribute(pdf_printer), 0x44);
    EXPECT_EQ(printer.of_direct(pdf_printer), 1);

    const QString unknown = "没有这台";
    // For an unknown printer, text answers are empty and numbers are -1, and the refused default
    // leaves the earlier printer in place.
    EXPECT_EQ(printer.of_getdrivername(unknown), "");
    EXPECT_EQ(printer.of_getstatus(unknown), -1);
    EXPECT_EQ(printer.of_getattribute(unknown), -1);
    EXPECT_EQ(printer.of_direct(unknown), -1);
    EXPECT_EQ(printer.of_set_default(unknown), -1);
    EXPECT_EQ(paper(unknown), (std::array{-1, -1, -1}));
    EXPECT_EQ(printer.of_getpbprinter(), pdf_printer);
}

TEST_F(PrinterService, KeepsPaperAndOrientationApartAndRefusesWhatIsNotOffered)
{
    EXPECT_EQ(printer.of_setorientation(2), 1);
    // A listed paper has its own size, so the 5 x 5 passed here is ignored. The answer is 1480 x
    // 2100 in tenths of a millimetre, not swapped although the orientation is already 2.
    EXPECT_EQ(printer.of_setpapersize(pdf_printer, 11, 5, 5), 1);
    EXPECT_EQ(paper(), (std::array{11, 1480, 2100}));
    // Paper 256 takes the size passed in. As text each side is padded to at least four digits, so
    // 950 becomes 0950 while 70000 keeps its five.
    EXPECT_EQ(printer.of_setpapersize(pdf_printer, 256, 950, 70000), 1);
    EXPECT_EQ(printer.of_getpapercz(256), "0950 x 70000");

    // Refused are a number that is not offered, paper 256 without a size, and an orientation given
    // as text. None of them may disturb what was stored; a fresh n_printer reads the same
    // orientation, so it is not held in the object.
    EXPECT_EQ(printer.of_setpapersize(pdf_printer, 200, 0, 0), -1);
    EXPECT_EQ(printer.of_setpapersize(pdf_printer, 256, 0, 0), -1);
    EXPECT_EQ(printer.of_setorientation("横"), -1);
    EXPECT_EQ(paper(), (std::array{256, 950, 70000}));
    EXPECT_EQ(n_printer().of_getorientation(), Value(2));
}

TEST_F(PrinterService, UnreadableSettingsAreAFailure)
{
    spoil_settings();
    EXPECT_EQ(printer.of_getpbprinter(), "");
    EXPECT_EQ(printer.of_set_default(pdf_printer), -1);
    EXPECT_EQ(printer.of_setpapersize(pdf_printer, 9, 0, 0), -1);
    EXPECT_TRUE(printer.of_getorientation().is_null());
    EXPECT_EQ(printer.of_getpapercz(256), "0000 x 0000");
}

TEST_F(PrinterService, ListsAndNamesPapers)
{
    EXPECT_EQ(printer.of_getprintpaperlist(pdf_printer, 102), 1);
    EXPECT_TRUE(printer.blnpaperlist[9] && printer.blnpaperlist[256] && !printer.blnpaperlist[48]);
    // This call also succeeds but marks no paper, which shows that each call clears the marks of
    // the one before.
    EXPECT_EQ(printer.of_getprintpaperlist(pdf_printer, 5), 1);
    EXPECT_TRUE(printer.blnpaperlist.none());

    // A paper without a known size gives eleven blanks, as wide as "2100 x 2970".
    const QString blanks(11, ' ');
    const std::vector<std::tuple<int, QString, QString>> cases{
        {9, " A4 210 x 297 毫米                    ", "2100 x 2970"},
        {22, R"( 信封 #12 4 \276 x 11           )", "1016 x 2794"},
        {48, " RESERVED--DO NOT USE               ", blanks},
        {120, " Canon 101.6 x 152.4 毫米 ", "1200 x 2160"},
        {121, "未知打印机121", blanks},
        {256, "自定义纸张", "2100 x 2970"},
    };
    for (const auto& [number, name, size] : cases) {
        EXPECT_EQ(printer.of_getpaperwhname(number), name);
        EXPECT_EQ(printer.of_getpapercz(number), size);
    }
}

TEST_F(PrinterService, PageSetupGivesMarginsOnlyWhenItsChoiceIsStored)
{
    // The order is left, right, top, bottom, unlike QMargins. The dialog shows millimetres and the
    // answers are hundredths, so 20 comes back as 2000. A rejected dialog must leave these
    // starting values alone.
    std::array margins{1, 2, 3, 4};
    const auto set_up_page = [&] {
        return printer.of_pagesetup(nullptr, margins[0], margins[1], margins[2], margins[3]);
    };
    in_next_dialog(&QDialog::reject);
    EXPECT_EQ(set_up_page(), -1);
    EXPECT_EQ(margins, (std::array{1, 2, 3, 4}));

    in_next_dialog([](QDialog& dialog) {
        for (const auto& [name, value] :
             {std::pair{"leftMargin", 20}, {"rightMargin", 15}, {"topMargin", 25}, {"bottomMargin", 10}})
            dialog.findChild<QDoubleSpinBox*>(name)->setValue(value);
        dialog.findChild<QAbstractButton*>("landscape")->click();
        dialog.accept();
    });
    EXPECT_EQ(set_up_page(), 1);
    EXPECT_EQ(margins, (std::array{2000, 1500, 2500, 1000}));
    EXPECT_EQ(printer.of_getorientation(), Value(2));

    // A choice that cannot be stored is told, and the dialog opens again on it, until it is cancelled.
    spoil_settings();
    expect_box("提示", "保存失败!无法写入文件printers.ini(磁盘已满或没有写入权限)");
    std::pair<bool, double> shown_again;
    in_next_dialog([&](QDialog& dialog) {
        dialog.findChild<QDoubleSpinBox*>("leftMargin")->setValue(30);
        dialog.findChild<QAbstractButton*>("landscape")->click();
        // Set up before accept(), because the failure box and the second dialog both follow inside
        // the same of_pagesetup call.
        when_dialog_shows(
            [&](QDialog& again) {
                shown_again = {again.findChild<QAbstractButton*>("landscape")->isChecked(),
                               again.findChild<QDoubleSpinBox*>("leftMargin")->value()};
                again.reject();
            },
            nullptr);
        dialog.accept();
    });
    EXPECT_EQ(set_up_page(), -1);
    EXPECT_EQ(shown_again, (std::pair{true, 30.0}));
    EXPECT_EQ(margins, (std::array{2000, 1500, 2500, 1000}));
}

TEST_F(PrinterService, ThePrintDialogKeepsThePaperAndPrintsNothing)
{
    ASSERT_EQ(printer.of_setpapersize(pdf_printer, 256, 950, 1397), 1);
    // Accepting the dialog without a change must not replace the custom 950 x 1397 paper by a
    // standard one.
    in_next_dialog(&QDialog::accept);
    EXPECT_EQ(printer.of_printsetup(nullptr), 1);
    EXPECT_EQ(paper(), (std::array{256, 950, 1397}));
    EXPECT_EQ(print_count(), 0);
    in_next_dialog(&QDialog::reject);
    EXPECT_EQ(printer.of_printsetup(nullptr), -1);
}

TEST_F(PrinterService, AWindowChoosesItsPrinterFromTheGlobalList)
{
    // The blanks around the first name must be trimmed for it to match. The second name belongs to
    // no printer, and number 3 has no entry, so both are refused.
    globals().printerlist = {{1, "  PDF "}, {2, "没有这台"}};
    w_center window;
    EXPECT_EQ(window.set_printer(w_center::invoice_printer), 1);
    EXPECT_EQ(window.set_printer(w_center::ledger_printer), -1);
    EXPECT_EQ(window.set_printer(3), -1);
}

TEST(RowColor, AlternatesAndCountsNullAsOdd)
{
    // In C++ -1 % 2 is -1, so a test for a remainder of 1 would miss negative odd rows.
    for (const Value& row : {Value(1), Value(-1), Value()})
        EXPECT_EQ(color_of(gf_setrowcolor(row)), QColor(210, 240, 230));
    for (const int row : {2, 0, -2})
        EXPECT_EQ(color_of(gf_setrowcolor(row)), QColor(230, 240, 230));
}

} // namespace
