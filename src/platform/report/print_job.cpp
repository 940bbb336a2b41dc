#include "platform/report/print_job.h"

#include "platform/system/whole_file.h"
#include "platform/ui/application.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>
#include <QTemporaryFile>

namespace {

/// Pages go into a PDF of their own first: the PDF printer writes it to its file whole, and a printer's queue is asked
/// to take it, so that whether the print was done can be read from the answer. It is Qt's printer that writes it,
/// since only that one writes a single-colour print in grey.
struct PdfJob {
    PdfJob(const PrintSettings& settings, const QPageLayout& layout) : printer(QPrinter::HighResolution)
    {
        if (!file.open())
            return;
        file.close(); // the printer writes it by its name
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file.fileName());
        printer.setFullPage(true); // the margins are ours
        printer.setPageSize(layout.pageSize());
        printer.setPageOrientation(layout.orientation());
        printer.setDocName(settings.document_name);
        if (settings.color == PrintSettings::Color::single)
            printer.setColorMode(QPrinter::GrayScale);
        constexpr std::array dots_per_inch{600, 1200, 600, 300};
        printer.setResolution(dots_per_inch.at(static_cast<std::size_t>(settings.quality)));
    }

    bool is_ready() const { return !file.fileName().isEmpty(); }

    /// The finished job, as the print settings ask the printer to print it; none when its file did not come out
    /// whole, as on a full disk, which Qt's printer does not report.
    std::optional<PrintJob> finished(const PrintSettings& settings)
    {
        QFile written(file.fileName());
        if (!written.open(QIODevice::ReadOnly))
            return std::nullopt;
        PrintJob job{written.readAll(), settings.document_name, printer.pageLayout()};
        if (!job.pdf.trimmed().endsWith("%%EOF"))
            return std::nullopt;
        if (settings.color != PrintSettings::Color::printer_default)
            job.is_in_colour = settings.color == PrintSettings::Color::full;
        if (settings.duplex != PrintSettings::Duplex::printer_default)
            job.is_on_both_sides = settings.duplex == PrintSettings::Duplex::both_sides;
        return job;
    }

    QTemporaryFile file{QDir::temp().filePath("velmora-print-XXXXXX.pdf")};
    QPrinter printer;
};

/// The copies are made here, since a PDF file and many drivers would give only one.
std::vector<int> sheets_of(const PrintSettings& settings, int page_count)
{
    const std::vector<int> pages = chosen_pages(settings, page_count);
    std::vector<int> sheets;
    for (int copy = 0; copy < std::max(settings.copies, 1); ++copy)
        sheets.insert(sheets.end(), pages.begin(), pages.end());
    if (!settings.collate)
        std::ranges::sort(sheets);
    return sheets;
}

/// Appears only once a job has taken a while.
class CancelBox {
public:
    CancelBox(QWidget* parent, int sheet_count) : m_parent(parent), m_sheet_count(sheet_count) { m_running.start(); }

    bool is_cancelled(int sheets_done)
    {
        if (!m_running.hasExpired(1000))
            return false;
        if (!m_box) {
            m_box = std::make_unique<QProgressDialog>("正在打印......", "取消", 0, m_sheet_count, m_parent);
            m_box->setWindowTitle("打印");
            m_box->show();
        }
        m_box->setValue(sheets_done);
        application().keep_responsive();
        return m_box->wasCanceled();
    }

private:
    QWidget* m_parent;
    int m_sheet_count;
    QElapsedTimer m_running;
    std::unique_ptr<QProgressDialog> m_box;
};

} // namespace

std::optional<int> print_pages(const RowSet& rows, QWidget* parent)
{
    const PrintSettings& settings = rows.definition().print;
    const QPageLayout layout = page_layout_of(settings);
    const Pages pages(rows, layout);
    const std::vector<int> sheets = sheets_of(settings, pages.count());
    if (sheets.empty())
        return 0;

    PdfJob pdf(settings, layout);
    QPainter painter;
    if (!pdf.is_ready() || !painter.begin(&pdf.printer))
        return std::nullopt;
    const double scale = static_cast<double>(pdf.printer.resolution()) / Pages::pixels_per_inch;
    painter.scale(scale, scale);
    CancelBox cancel_box(parent, static_cast<int>(sheets.size()));
    int printed = 0;
    for (const int page : sheets) {
        if (cancel_box.is_cancelled(printed))
            return 0;
        if (printed++ > 0 && !pdf.printer.newPage())
            return std::nullopt;
        pages.paint_page(painter, page);
    }
    if (!painter.end() || pdf.printer.printerState() == QPrinter::Error)
        return std::nullopt;
    const std::optional<PrintJob> job = pdf.finished(settings);
    if (!job)
        return std::nullopt;
    bool is_done = false;
    if (!settings.file_name.isEmpty()) {
        is_done = replace_file(settings.file_name, job->pdf);
    } else if (const std::optional<QString> printer = default_printer()) {
        is_done = send_to_printer(*printer, *job);
    }
    return is_done ? std::optional(printed) : std::nullopt;
}
