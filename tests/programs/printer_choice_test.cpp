#include "basic/printing/n_set_printer.h"
#include "support/hands.h"
#include "support/print_queue.h"
#include "support/stock_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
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
    list.set_value(1, "name", "香槟");
    EXPECT_TRUE(list.print());

    EXPECT_EQ(print_count(), 1);
    EXPECT_THAT(last_print(), Includes("啤酒"));
    EXPECT_THAT(queue.text_of_job(1), Includes("香槟"));
}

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
    in_next_dialog([steps](QDialog& printing) {
        in_next_dialog(steps);
        auto* properties = printing.findChild<QAbstractButton*>("properties");
        click_at(*properties, properties->rect().center());
        click_button(printing, QDialogButtonBox::Ok);
    });
}

TEST_F(ChosenPrinter, KeepsItsCustomPaperWhenThePropertiesAreCancelled)
{
    if (!PrintQueue::is_possible())
        GTEST_SKIP() << "the print queue needs root";
    const PrintQueue queue;
    n_set_printer service;
    ASSERT_EQ(service.of_set_default("bills"), 1);
    ASSERT_EQ(service.of_setpapersize("bills", 256, 950, 1397), 1);
    const auto paper = [&] {
        std::array answer{-1, -1, -1};
        service.of_getpapersize("bills", answer[0], answer[1], answer[2]);
        return answer;
    };

    print_after_properties([](QDialog& properties) { click_button(properties, QDialogButtonBox::Cancel); });
    EXPECT_EQ(service.of_printsetup(nullptr), 1);
    EXPECT_EQ(paper(), (std::array{256, 950, 1397}));

    // Confirmed, the properties choose the paper.
    print_after_properties([](QDialog& properties) {
        auto* papers = properties.findChild<QComboBox*>("pageSizeCombo");
        papers->setCurrentIndex(papers->findText("A5"));
        click_button(properties, QDialogButtonBox::Ok);
    });
    EXPECT_EQ(service.of_printsetup(nullptr), 1);
    EXPECT_EQ(paper(), (std::array{11, 1480, 2100}));
}

} // namespace
