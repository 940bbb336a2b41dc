/*
 * Checks that the default printer decides where a print goes, and that a stored paper survives the
 * print dialogs unless it is changed in them. Steps for a modal dialog are queued before the call
 * that opens it, and then run inside that dialog's event loop. The dialog tests compare what the
 * dialogs show, and the printer's line in printers.ini, with what was stored beforehand.
 */
#include "basic/printing/n_set_printer.h"
#include "support/hands.h"
#include "support/print_queue.h"
#include "support/stock_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

using ChosenPrinter = StockFixture;

TEST_F(ChosenPrinter, DecidesWhereTheNextPrintGoes)
{
    if (!PrintQueue::is_possible())
        GTEST_SKIP() << "the print queue needs root";
    const PrintQueue queue;
    Grid& list = open_grid();
    n_set_printer service;

    EXPECT_EQ(service.of_set_default(pdf_printer), 1);
    EXPECT_TRUE(list.print());
    EXPECT_EQ(service.of_set_default("bills"), 1);
    // The changed name tells the two prints apart: the PDF must still hold 啤酒, and only the
    // queue's job 香槟.
    list.set_value(1, "name", "香槟");
    EXPECT_TRUE(list.print());

    // Still one, since the second print went to the queue.
    EXPECT_EQ(print_count(), 1);
    EXPECT_THAT(last_print(), Includes("啤酒"));
    EXPECT_THAT(queue.text_of_job(1), Includes("香槟"));
}

// Must be called before the dialog opens: the timer fires only once an event loop runs, which the
// modal dialog then provides. The steps are copied, but whatever they capture by reference must
// live until the dialog closes.
void in_next_dialog(const std::function<void(QDialog&)>& steps)
{
    QTimer::singleShot(0, [steps] { steps(dynamic_cast<QDialog&>(*QApplication::activeModalWidget())); });
}

void click_button(QWidget& dialog, QDialogButtonBox::StandardButton which)
{
    QPushButton* button = dialog.findChild<QDialogButtonBox*>()->button(which);
    click_at(*button, button->rect().center());
}

/// Opens the printer's properties in the print dialog, works them, and prints.
void print_after_properties(const std::function<void(QDialog&)>& steps)
{
    // The steps for the properties are queued only once the print dialog is up, just before the
    // click that opens them. Queued earlier, they would be handed the print dialog instead.
    in_next_dialog([steps](QDialog& printing) {
        in_next_dialog(steps);
        auto* properties = printing.findChild<QAbstractButton*>("properties");
        click_at(*properties, properties->rect().center());
        click_button(printing, QDialogButtonBox::Ok);
    });
}

/// The printer's line in the settings.
QString stored_line(const QString& printer)
{
    QFile settings("printers.ini");
    EXPECT_TRUE(settings.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(settings.readAll()).split('\n');
    // The equals sign ends the name, so "bills" does not find a printer "bills2". Without a
    // matching line the answer is empty.
    return lines.filter("printer " + printer + '=').value(0).trimmed();
}

/// What page settings show of the paper: its name, its size in millimetres where it is user-defined, and whether
/// it stands upright.
QString shown_paper(const QDialog& settings)
{
    const auto* papers = settings.findChild<QComboBox*>("pageSizeCombo");
    QString shown = papers->currentText();
    // The user-defined entry is told by its lack of item data; a named size needs no measurements.
    if (!papers->currentData().isValid()) {
        shown += QString(" %1x%2")
                     .arg(settings.findChild<QDoubleSpinBox*>("pageWidth")->value())
                     .arg(settings.findChild<QDoubleSpinBox*>("pageHeight")->value());
    }
    return shown + (settings.findChild<QRadioButton*>("portrait")->isChecked() ? " portrait" : " landscape");
}

TEST_F(ChosenPrinter, KeepsItsStoredPaperUnlessThePropertiesChangeIt)
{
    if (!PrintQueue::is_possible())
        GTEST_SKIP() << "the print queue needs root";
    const PrintQueue queue;
    n_set_printer service;
    ASSERT_EQ(service.of_set_default("bills"), 1);
    const struct {
        // The paper's number, width and length, the last two in tenths of a millimetre: 950 by
        // 1400 is shown as 95x140. A5 is stored by its number alone, with zeros for the size.
        std::array<int, 3> paper;
        int orientation;
        QString shown;
    } stored_papers[]{
        {{256, 950, 1400}, n_set_printer::dmorient_portrait, "自定义 95x140 portrait"},
        {{11, 0, 0}, n_set_printer::dmorient_landscape, "A5 landscape"},
    };
    for (const auto& stored : stored_papers) {
        SCOPED_TRACE(stored.shown.toStdString());
        ASSERT_EQ(service.of_setpapersize("bills", stored.paper[0], stored.paper[1], stored.paper[2]), 1);
        ASSERT_EQ(service.of_setorientation(stored.orientation), 1);
        // Read after both settings are stored, as the line that every dialog below must leave
        // unchanged.
        const QString line = stored_line("bills");

        // Cancelled, or confirmed as they opened, the properties leave the paper as it was.
        for (const auto button : {QDialogButtonBox::Cancel, QDialogButtonBox::Ok}) {
            // Fresh for each round, so that if the properties never open it stays empty and fails
            // the comparison, rather than passing on the last round's text.
            QString shown;
            print_after_properties([&, button](QDialog& properties) {
                shown = shown_paper(properties);
                screenshot(QString("printer_properties_%1").arg(stored.paper[0]));
                click_button(properties, button);
            });
            EXPECT_EQ(service.of_printsetup(nullptr), 1);
            EXPECT_EQ(shown, stored.shown);
            EXPECT_EQ(stored_line("bills"), line);
        }
        // So do the page settings.
        QString shown;
        // Page settings open directly, without a print dialog around them, so one queued step is
        // enough.
        in_next_dialog([&shown](QDialog& settings) {
            shown = shown_paper(settings);
            click_button(settings, QDialogButtonBox::Ok);
        });
        int left = 0, right = 0, top = 0, bottom = 0;
        EXPECT_EQ(service.of_pagesetup(nullptr, left, right, top, bottom), 1);
        EXPECT_EQ(shown, stored.shown);
        EXPECT_EQ(stored_line("bills"), line);
    }

    // Confirmed, the properties choose the paper.
    ASSERT_EQ(service.of_setpapersize("bills", 256, 950, 1397), 1);
    // Starts from a user-defined paper, so that A5 can only come from the choice made here.
    print_after_properties([](QDialog& properties) {
        auto* papers = properties.findChild<QComboBox*>("pageSizeCombo");
        papers->setCurrentIndex(papers->findText("A5"));
        click_button(properties, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(service.of_printsetup(nullptr), 1);
    // Values that no paper has, so an answer that was never filled in cannot pass.
    std::array paper{-1, -1, -1};
    service.of_getpapersize("bills", paper[0], paper[1], paper[2]);
    // The choice stores the real size with the number, 148 by 210 mm, unlike the zeros stored for
    // A5 above.
    EXPECT_EQ(paper, (std::array{11, 1480, 2100}));
}

} // namespace
