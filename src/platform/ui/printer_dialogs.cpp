#include "platform/ui/printer_dialogs.h"

#include "platform/ui/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>

#include <map>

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

QString printer_of(const QPrinter& job)
{
    return job.outputFormat() == QPrinter::PdfFormat ? pdf_printer : job.printerName();
}

PrinterChoice choice_in(const QPrinter& job)
{
    const QPageLayout page = job.pageLayout();
    const bool is_landscape = page.orientation() == QPageLayout::Landscape;
    return {printer_of(job),
            {Paper::of(page.pageSize()), is_landscape ? Orientation::landscape : Orientation::portrait},
            (page.margins(QPageLayout::Millimeter) * 100).toMargins()};
}

/// Sets the system's page settings to a paper, where they offer it, and to its orientation.
void show_setup(QWidget& settings, const PrinterSetup& setup)
{
    auto* papers = settings.findChild<QComboBox*>("pageSizeCombo");
    auto* width = settings.findChild<QDoubleSpinBox*>("pageWidth");
    auto* height = settings.findChild<QDoubleSpinBox*>("pageHeight");
    auto* units = settings.findChild<QComboBox*>("unitCombo");
    if (!papers || !width || !height || !units)
        return;
    // Each paper of the list carries its size, and the user-defined one none.
    const bool is_user_defined = setup.paper.number == Paper::user_defined;
    for (int index = 0; index < papers->count(); ++index) {
        const QVariant size = papers->itemData(index);
        const bool is_it = size.canConvert<QPageSize>()
                               ? !is_user_defined && Paper::of(size.value<QPageSize>()).number == setup.paper.number
                               : is_user_defined;
        if (is_it) {
            papers->setCurrentIndex(index);
            break;
        }
    }
    if (is_user_defined && !setup.paper.size.isEmpty()) {
        const auto unit = static_cast<QPageSize::Unit>(units->currentData().value<QPageLayout::Unit>());
        const QSizeF size = setup.paper.page_size().size(unit);
        width->setValue(size.width());
        height->setValue(size.height());
    }
    const char* orientation = setup.orientation == Orientation::landscape ? "landscape" : "portrait";
    if (auto* button = settings.findChild<QRadioButton*>(orientation))
        button->setChecked(true);
}

/// The system's page settings open on the printer's own paper, whatever the job holds. So each time that the
/// watched dialog, or one that it opens, is shown, its settings are set to the paper that counts for the job's
/// printer: the one confirmed since the dialog opened, or else the stored one.
class PaperOnShow : public QObject {
public:
    PaperOnShow(const QDialog& dialog, const QPrinter& job) : m_dialog(dialog), m_job(job)
    {
        qApp->installEventFilter(this);
    }

    /// The job's paper counts from now on for its printer.
    void confirm() { m_confirmed[printer_of(m_job)] = choice_in(m_job).setup; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        auto* shown = event->type() == QEvent::Show ? qobject_cast<QDialog*>(receiver) : nullptr;
        if (shown && (shown == &m_dialog || shown->parent() == &m_dialog)) {
            const QString printer = printer_of(m_job);
            const auto confirmed = m_confirmed.find(printer);
            show_setup(*shown, confirmed != m_confirmed.end() ? confirmed->second
                                                              : printer_setup(printer).value_or(PrinterSetup{}));
        }
        return false;
    }

private:
    const QDialog& m_dialog;
    const QPrinter& m_job;
    std::map<QString, PrinterSetup> m_confirmed;
};

/// A print dialog that closes on OK only once its choice is taken. By then it has set the job up to that choice.
class KeepingPrintDialog : public QPrintDialog {
public:
    KeepingPrintDialog(QPrinter& job, QWidget* owner, std::function<bool()> is_kept)
        : QPrintDialog(&job, owner), m_is_kept(std::move(is_kept))
    {
    }

    void done(int result) override
    {
        if (result != Accepted || m_is_kept())
            QPrintDialog::done(result);
    }

private:
    std::function<bool()> m_is_kept;
};

bool is_kept(const PrinterChoice& choice, const ChoiceKeeper& keep)
{
    return !keep || keep(choice);
}

} // namespace

std::optional<PrinterChoice> choose_printer(QWidget* owner, const ChoiceKeeper& keep)
{
    QPrinter job;
    start_on_default_printer(job);
    std::optional<PrinterChoice> kept;
    bool has_seen_paper = false;
    KeepingPrintDialog dialog(job, owner, [&] {
        PrinterChoice choice = choice_in(job);
        if (!has_seen_paper)
            choice.setup = printer_setup(choice.printer).value_or(choice.setup);
        if (is_kept(choice, keep))
            kept = choice;
        return kept.has_value();
    });
    dialog.setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintShowPageSize); // a file is the PDF printer

    // The dialog turns a user-defined paper into a standard one by itself, so its paper counts only once the operator
    // has confirmed it behind the properties button. The dialog's own handler of that button has shown the
    // properties and seen them closed before this one runs.
    const auto* properties = dialog.findChild<QAbstractButton*>("properties");
    has_seen_paper = !properties;
    PaperOnShow paper(dialog, job);
    if (properties) {
        QObject::connect(properties, &QAbstractButton::clicked, &dialog, [&] {
            for (const QDialog* sheet : dialog.findChildren<QDialog*>()) {
                if (sheet->result() == QDialog::Accepted) {
                    has_seen_paper = true;
                    paper.confirm();
                }
            }
        });
    }
    return run_dialog(dialog) ? kept : std::nullopt;
}

std::optional<PrinterChoice> choose_page_setup(QWidget* owner, const ChoiceKeeper& keep)
{
    QPrinter job;
    start_on_default_printer(job);
    QPageSetupDialog dialog(&job, owner);
    PaperOnShow paper(dialog, job);
    // This dialog sets the job up only once it has closed, so a choice that is not taken opens it again, on that
    // choice.
    while (run_dialog(dialog)) {
        const PrinterChoice choice = choice_in(job);
        if (is_kept(choice, keep))
            return choice;
        paper.confirm();
    }
    return std::nullopt;
}
