#include "platform/system/printers.h"

#include "platform/system/settings_file.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// Lines are "default=NAME" and "NAME=paper,width,length,orientation" with the prefix below.
const QString settings_file = "printers.ini";
const QString default_key = "default=";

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

} // namespace

Paper Paper::of(const QPageSize& page_size)
{
    if (page_size.windowsId() > 0)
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
    if (!QDir().mkpath("prints"))
        return false;
    job.setOutputFormat(QPrinter::PdfFormat);
    job.setOutputFileName(next_pdf_file(QDir("prints")));
    return true;
}
