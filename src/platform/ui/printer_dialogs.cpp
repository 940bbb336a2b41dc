#include "platform/ui/printer_dialogs.h"

#include "platform/ui/dialogs.h"

#include <QAbstractButton>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {

/// A default printer that cannot be reached leaves the job as it is, so that another can be chosen.
void start_on_default_printer(QPrinter& job)
{
    const QString name = default_printer().value_or(pdf_printer);
    if (!direct_to_printer(job, name))
        return;
    const PrinterSetup setup = printer_setup(name).value_or(PrinterSetup{});
    job.setPageSize(setup.paper.page_size());
    job.setPageOrientation(setup.orientation == Orientation::landscape ? QPageLayout::Landscape
                                                                       : QPageLayout::Portrait);
    job.setPageMargins(job.pageLayout().margins(QPageLayout::Millimeter), QPageLayout::Millimeter);
}

PrinterChoice choice_in(const QPrinter& job)
{
    const QPageLayout page = job.pageLayout();
    const bool is_landscape = page.orientation() == QPageLayout::Landscape;
    return {job.outputFormat() == QPrinter::PdfFormat ? pdf_printer : job.printerName(),
            {Paper::of(page.pageSize()), is_landscape ? Orientation::landscape : Orientation::portrait},
            (page.margins(QPageLayout::Millimeter) * 100).toMargins()};
}

} // namespace

std::optional<PrinterChoice> choose_printer(QWidget* owner)
{
    QPrinter job;
    start_on_default_printer(job);
    QPrintDialog dialog(&job, owner);
    dialog.setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintShowPageSize); // a file is the PDF printer

    // The dialog turns a user-defined paper into a standard one by itself, so its paper counts only once the operator
    // has confirmed it behind the properties button. The dialog's own handler of that button has shown the
    // properties and seen them closed before this one runs.
    const auto* properties = dialog.findChild<QAbstractButton*>("properties");
    bool has_seen_paper = !properties;
    if (properties) {
        QObject::connect(properties, &QAbstractButton::clicked, &dialog, [&] {
            for (const QDialog* sheet : dialog.findChildren<QDialog*>())
                has_seen_paper = has_seen_paper || sheet->result() == QDialog::Accepted;
        });
    }
    if (!run_dialog(dialog))
        return std::nullopt;
    PrinterChoice choice = choice_in(job);
    if (!has_seen_paper)
        choice.setup = printer_setup(choice.printer).value_or(choice.setup);
    return choice;
}

std::optional<PrinterChoice> choose_page_setup(QWidget* owner)
{
    QPrinter job;
    start_on_default_printer(job);
    QPageSetupDialog dialog(&job, owner);
    return run_dialog(dialog) ? std::optional(choice_in(job)) : std::nullopt;
}
