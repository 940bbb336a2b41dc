#include "platform/report/print_job.h"

#include "platform/ui/application.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>

namespace {

bool set_up(QPrinter& job, const PrintSettings& settings, QPageLayout layout)
{
    if (!settings.file_name.isEmpty()) {
        job.setOutputFormat(QPrinter::PdfFormat);
        job.setOutputFileName(settings.file_name);
    } else if (const auto printer = default_printer(); !printer || !direct_to_printer(job, *printer)) {
        return false;
    }
    job.setFullPage(true); // the margins are ours to keep
    job.setPageSize(layout.pageSize());
    job.setPageOrientation(layout.orientation());
    job.setDocName(settings.document_name);
    if (settings.color != PrintSettings::Color::printer_default)
        job.setColorMode(settings.color == PrintSettings::Color::single ? QPrinter::GrayScale : QPrinter::Color);
    if (settings.duplex != PrintSettings::Duplex::printer_default)
        job.setDuplex(settings.duplex == PrintSettings::Duplex::one_side ? QPrinter::DuplexNone : QPrinter::DuplexAuto);
    constexpr std::array dots_per_inch{600, 1200, 600, 300};
    job.setResolution(dots_per_inch.at(static_cast<std::size_t>(settings.quality)));
    return true;
}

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

    QPrinter job(QPrinter::HighResolution);
    QPainter painter;
    if (!set_up(job, settings, layout) || !painter.begin(&job))
        return std::nullopt;
    const double scale = static_cast<double>(job.resolution()) / Pages::pixels_per_inch;
    painter.scale(scale, scale);
    CancelBox cancel_box(parent, static_cast<int>(sheets.size()));
    int printed = 0;
    for (const int page : sheets) {
        if (cancel_box.is_cancelled(printed)) {
            job.abort();
            return printed;
        }
        if (printed++ > 0 && !job.newPage())
            return std::nullopt;
        pages.paint_page(painter, page);
    }
    return painter.end() && job.printerState() != QPrinter::Error ? std::optional(printed) : std::nullopt;
}
