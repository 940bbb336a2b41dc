#include "platform/system/printers.h"

#include "platform/system/settings_file.h"
#include "platform/system/whole_file.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>
#include <string_view>

namespace {

// Lines are "default=NAME" and "NAME=paper,width,length,orientation" with the prefix below.
const QString default_key = "default=";

const QString pdf_folder = "prints";

QString setup_key(const QString& name)
{
    return "printer " + name + '=';
}

std::optional<QStringList> read_settings()
{
    return QFileInfo::exists(printer_settings_file) ? read_lines(printer_settings_file) : QStringList();
}

QString stored(const QStringList& lines, const QString& key)
{
    for (const QString& line : lines) {
        if (line.startsWith(key))
            return line.mid(key.size());
    }
    return {};
}

/// Sets the keys' values in one write, so that all of them are kept or none.
bool store(const std::vector<std::pair<QString, QString>>& settings)
{
    std::optional<QStringList> lines = read_settings();
    if (!lines)
        return false;
    for (const auto& [key, value] : settings) {
        lines->removeIf([&](const QString& line) { return line.startsWith(key); });
        *lines << key + value;
    }
    return write_lines(printer_settings_file, *lines);
}

QString setup_value(const PrinterSetup& setup)
{
    const QStringList fields{QString::number(setup.paper.number), QString::number(setup.paper.size.width()),
                             QString::number(setup.paper.size.height()),
                             setup.orientation == Orientation::landscape ? "landscape" : "portrait"};
    return fields.join(',');
}

bool is_known(const QString& name)
{
    return name == pdf_printer || printer_names().contains(name);
}

PrinterSetup system_setup(const QString& name)
{
    const QPageSize size = name == pdf_printer ? QPageSize() : QPrinterInfo::printerInfo(name).defaultPageSize();
    return size.isValid() ? PrinterSetup{Paper::of(size)} : PrinterSetup{};
}

QString next_pdf_file(const QDir& folder)
{
    qint64 last = 0;
    for (const QString& file : folder.entryList({"*.pdf"}, QDir::Files))
        last = std::max(last, file.section('.', 0, 0).toLongLong());
    return folder.absoluteFilePath(QString("%1.pdf").arg(last + 1, 6, 10, QChar('0')));
}

PrinterFacts pdf_printer_facts()
{
    PrinterFacts facts{.driver = pdf_printer, .port = pdf_folder, .papers = {Paper::user_defined}};
    for (int number = 1; number < Paper::user_defined; ++number) {
        if (QPageSize::id(number) != QPageSize::Custom)
            facts.papers << number;
    }
    return facts;
}

PrinterFacts::State state_of(const QPrinterInfo& info)
{
    switch (info.state()) {
    case QPrinter::Idle:
        return PrinterFacts::State::idle;
    case QPrinter::Active:
        return PrinterFacts::State::printing;
    case QPrinter::Aborted:
        return PrinterFacts::State::stopped;
    default:
        return PrinterFacts::State::faulty;
    }
}

/// What a job asks of the printer beside its pages. The copies are in the pages already.
std::vector<std::pair<QByteArray, QByteArray>> options_of(const PrintJob& job)
{
    const bool is_landscape = job.page.orientation() == QPageLayout::Landscape;
    std::vector<std::pair<QByteArray, QByteArray>> options{{"media", job.page.pageSize().key().toUtf8()}};
    if (job.is_on_both_sides) {
        const char* sides = is_landscape ? "two-sided-short-edge" : "two-sided-long-edge";
        options.emplace_back("sides", *job.is_on_both_sides ? sides : "one-sided");
    }
    if (job.is_in_colour)
        options.emplace_back("print-color-mode", *job.is_in_colour ? "color" : "monochrome");
    return options;
}

/// The destination's own options (an instance's, the operator's defaults), and the job's over them.
struct JobOptions {
    int count = 0;
    cups_option_t* options = nullptr;

    JobOptions(const cups_dest_t& destination, const PrintJob& job)
    {
        for (int n = 0; n < destination.num_options; ++n)
            add(destination.options[n].name, destination.options[n].value);
        for (const auto& [name, value] : options_of(job))
            add(name.constData(), value.constData());
    }
    ~JobOptions() { cupsFreeOptions(count, options); }
    JobOptions(const JobOptions&) = delete;
    JobOptions& operator=(const JobOptions&) = delete;

    void add(const char* name, const char* value) { count = cupsAddOption(name, value, count, &options); }
};

/// Whether this workstation has a print system: the CUPS library is led to a server (by CUPS_SERVER, a client.conf or
/// the local scheduler's socket), or a scheduler of its own is installed. A workstation without CUPS has none of them,
/// and its library falls back to "localhost".
bool has_print_system()
{
    if (std::string_view(cupsServer()) != "localhost")
        return true;
    return QFileInfo::exists(qEnvironmentVariable("CUPS_SERVERROOT", "/etc/cups") + "/cupsd.conf");
}

/// Whether the print server answers, be it only to say that it has no default printer.
bool print_server_answers()
{
    ipp_t* answer = cupsDoRequest(CUPS_HTTP_DEFAULT, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    ippDelete(answer);
    return answer != nullptr;
}

/// Sends the job to a system printer's queue, and reads whether the queue took it.
bool queue_job(const QString& printer, const PrintJob& job)
{
    // A printer's name is "queue" or "queue/instance".
    const QByteArray queue = printer.section('/', 0, 0).toUtf8();
    const QByteArray instance = printer.section('/', 1).toUtf8();
    cups_dest_t* destination =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(), instance.isEmpty() ? nullptr : instance.constData());
    if (!destination)
        return false;
    const JobOptions options(*destination, job);
    cupsFreeDests(1, destination);

    const QByteArray title = job.title.toUtf8();
    const int number =
        cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), title.constData(), options.count, options.options);
    if (number <= 0)
        return false;
    bool is_taken = false;
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), number, title.constData(), CUPS_FORMAT_PDF, 1) ==
        HTTP_STATUS_CONTINUE) {
        const bool is_sent = cupsWriteRequestData(CUPS_HTTP_DEFAULT, job.pdf.constData(),
                                                  static_cast<std::size_t>(job.pdf.size())) == HTTP_STATUS_CONTINUE;
        // The queue's answer ends the request, also one that broke off.
        is_taken = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData()) <= IPP_STATUS_OK_EVENTS_COMPLETE && is_sent;
    }
    if (!is_taken)
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), number, 0);
    return is_taken;
}

} // namespace

Paper Paper::of(const QPageSize& page_size)
{
    if (page_size.windowsId() > 0 && page_size.windowsId() != user_defined)
        return {page_size.windowsId()};
    return {user_defined, (page_size.size(QPageSize::Millimeter) * 10).toSize()};
}

QPageSize Paper::page_size() const
{
    if (number == user_defined && !size.isEmpty())
        return QPageSize(QSizeF(size) / 10, QPageSize::Millimeter, {}, QPageSize::ExactMatch);
    const QPageSize::PageSizeId id = QPageSize::id(number);
    return QPageSize(id == QPageSize::Custom ? QPageSize::A4 : id);
}

QStringList printer_names()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    names.removeAll(pdf_printer);
    return names << pdf_printer;
}

std::optional<PrinterFacts> printer_facts(const QString& name)
{
    if (name == pdf_printer)
        return pdf_printer_facts();
    if (!is_known(name))
        return std::nullopt;
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    PrinterFacts facts{info.makeAndModel(), info.printerName(), state_of(info), info.isRemote()};
    for (const QPageSize& size : info.supportedPageSizes()) {
        if (const int number = Paper::of(size).number; number != Paper::user_defined)
            facts.papers << number;
    }
    if (info.supportsCustomPageSizes())
        facts.papers << Paper::user_defined;
    return facts;
}

std::optional<QString> default_printer()
{
    const std::optional<QStringList> lines = read_settings();
    if (!lines)
        return std::nullopt;
    // A print to a chosen printer that has gone, or whose print server has, fails and says so, rather than go
    // elsewhere unseen.
    if (const QString chosen = stored(*lines, default_key); !chosen.isEmpty())
        return chosen;
    // Nor does one go to the PDF printer because the print system that holds the default cannot be asked for it: that
    // printer is the default only where the system has none, or where there is no print system at all.
    if (has_print_system() && !print_server_answers())
        return std::nullopt;
    const QString of_system = QPrinterInfo::defaultPrinterName();
    return of_system.isEmpty() ? pdf_printer : of_system;
}

bool set_default_printer(const QString& name)
{
    return is_known(name) && store({{default_key, name}});
}

std::optional<PrinterSetup> printer_setup(const QString& name)
{
    const std::optional<QStringList> lines = read_settings();
    if (!lines || !is_known(name))
        return std::nullopt;
    const QStringList fields = stored(*lines, setup_key(name)).split(',');
    if (fields.size() != 4)
        return system_setup(name);
    return PrinterSetup{{fields[0].toInt(), {fields[1].toInt(), fields[2].toInt()}},
                        fields[3] == "landscape" ? Orientation::landscape : Orientation::portrait};
}

bool store_printer_setup(const QString& name, const PrinterSetup& setup)
{
    return is_known(name) && store({{setup_key(name), setup_value(setup)}});
}

bool store_printer_choice(const QString& name, const PrinterSetup& setup)
{
    return is_known(name) && store({{setup_key(name), setup_value(setup)}, {default_key, name}});
}

bool direct_to_printer(QPrinter& job, const QString& name)
{
    if (name != pdf_printer) {
        job.setPrinterName(name);
        return job.isValid() && job.outputFormat() == QPrinter::NativeFormat;
    }
    if (!QDir().mkpath(pdf_folder))
        return false;
    job.setOutputFormat(QPrinter::PdfFormat);
    job.setOutputFileName(next_pdf_file(QDir(pdf_folder)));
    return true;
}

bool send_to_printer(const QString& name, const PrintJob& job)
{
    if (name != pdf_printer)
        return queue_job(name, job);
    return QDir().mkpath(pdf_folder) && replace_file(next_pdf_file(QDir(pdf_folder)), job.pdf);
}
