#include "platform/system/printers.h"

#include "platform/system/settings_file.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// Lines are "default=NAME" and "NAME=paper,width,length,orientation" with the prefix below.
const QString settings_file = "printers.ini";
const QString default_key = "default=";

const QString pdf_folder = "prints";

QString setup_key(const QString& name)
{
    return "printer " + name + '=';
}

std::optional<QStringList> read_settings()
{
    return QFileInfo::exists(settings_file) ? read_lines(settings_file) : QStringList();
}

QString stored(const QStringList& lines, const QString& key)
{
    for (const QString& line : lines) {
        if (line.startsWith(key))
            return line.mid(key.size());
    }
    return {};
}

bool store(const QString& key, const QString& value)
{
    std::optional<QStringList> lines = read_settings();
    if (!lines)
        return false;
    lines->removeIf([&](const QString& line) { return line.startsWith(key); });
    return write_lines(settings_file, *lines << key + value);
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
    if (const QString chosen = stored(*lines, default_key); !chosen.isEmpty() && is_known(chosen))
        return chosen;
    const QString of_system = QPrinterInfo::defaultPrinterName();
    return of_system.isEmpty() ? pdf_printer : of_system;
}

bool set_default_printer(const QString& name)
{
    return is_known(name) && store(default_key, name);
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
    const QStringList fields{QString::number(setup.paper.number), QString::number(setup.paper.size.width()),
                             QString::number(setup.paper.size.height()),
                             setup.orientation == Orientation::landscape ? "landscape" : "portrait"};
    return is_known(name) && store(setup_key(name), fields.join(','));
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
