/*
 * Runs a private cupsd whose configuration, spool and output lie in a temporary folder, and steers
 * it with the CUPS command line tools. Construction writes the configuration, starts the server,
 * adds the printer and then points this process's CUPS library at the socket. Results are read
 * back from files: the driver's PDF shows that something was printed, and the spooled original
 * tells its text.
 */
#include "support/print_queue.h"

#include <QDir>
#include <QRegularExpression>

#include <cups/cups.h>
#include <stdexcept>
#include <unistd.h>

namespace {

// The callers pass a temporary QFile, which is flushed and closed when their statement ends,
// before any program reads the file.
void write_file(QFile&& file, const QString& text)
{
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        throw std::runtime_error("cannot write " + file.fileName().toStdString());
}

// Without white space, the text compares equal however pdftotext lays out its lines.
QString text_of(const QString& pdf_file)
{
    return BackgroundProgram().output_of("pdftotext", {"-layout", pdf_file, "-"}).remove(QRegularExpression("\\s"));
}

} // namespace

bool PrintQueue::is_possible()
{
    return geteuid() == 0;
}

PrintQueue::PrintQueue()
{
    // The order matters: cupsd reads these files as it starts, and lpadmin needs a server that
    // answers.
    configure();
    start();

    // The file's random part becomes the device address: "cups-pdf-AbC123.conf" gives
    // "cups-pdf:/AbC123".
    const QString driver = QFileInfo(m_driver_settings).baseName().replace("cups-pdf-", "cups-pdf:/");
    client("/usr/sbin/lpadmin",
           {"-p", "bills", "-E", "-v", driver, "-P", "/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd"});
    client("/usr/sbin/lpadmin", {"-d", "bills"});
    // The CUPS library reads CUPS_SERVER only once, which may have been for an earlier queue.
    cupsSetServer(server().toUtf8().constData());
}

PrintQueue::~PrintQueue()
{
    // Null puts the CUPS library back to its default server.
    cupsSetServer(nullptr);
}

void PrintQueue::configure()
{
    // The server's filters run as another user.
    QFile::setPermissions(m_folder.path(), QFile::permissions(m_folder.path()) | QFile::ReadOther | QFile::ExeOther |
                                               QFile::ReadGroup | QFile::ExeGroup);
    // PreserveJobFiles keeps each received document in the spool after printing, where
    // text_of_job() reads it.
    write_file(QFile(m_folder.filePath("cupsd.conf")), QString(R"(Listen %1
Browsing No
WebInterface No
PreserveJobFiles Yes
<Policy default>
<Limit All>
Order deny,allow
</Limit>
</Policy>
)")
                                                           .arg(server()));
    write_file(QFile(m_folder.filePath("cups-files.conf")), QString(R"(ServerRoot %1
StateDir %1/state
CacheDir %1/cache
RequestRoot %1/spool
AccessLog %1/access.log
ErrorLog %1/error.log
PageLog %1/page.log
Printcap %1/printcap
)")
                                                                .arg(m_folder.path()));
    // Opening creates the file and settles its random name, which the next statement and the
    // constructor need.
    if (!m_driver_settings.open())
        throw std::runtime_error("cannot write in /etc/cups");
    write_file(QFile(m_driver_settings.fileName()),
               QString("Out %1/out\nSpool %1/driver\nLog %1\nLabel 1\n").arg(m_folder.path()));
}

QString PrintQueue::text_of_job(int number) const
{
    // Jobs count from 1 in this fresh server. For job 2 it waits until two are completed, then
    // expects one "job_2-*.pdf" and reads "spool/d00002-001".
    wait_until("the print job", [&] { return client("lpstat", {"-W", "completed", "-o"}).count("bills-") >= number; });
    const QFileInfoList files = QDir(m_folder.filePath("out")).entryInfoList({QString("job_%1-*.pdf").arg(number)});
    if (files.size() != 1 || text_of(files[0].filePath()).isEmpty())
        throw std::runtime_error("the printer put nothing on paper");
    // The driver goes through PostScript, which keeps the shapes of characters but not which ones they are.
    return text_of(m_folder.filePath(QString("spool/d%1-001").arg(number, 5, 10, QChar('0'))));
}

int PrintQueue::job_count() const
{
    return static_cast<int>(client("lpstat", {"-W", "all", "-o"}).count("bills-"));
}

void PrintQueue::refuse_jobs() const
{
    client("/usr/sbin/cupsreject", {"bills"});
}

void PrintQueue::hold_jobs() const
{
    client("/usr/sbin/cupsdisable", {"bills"});
}

void PrintQueue::resume() const
{
    client("/usr/sbin/cupsenable", {"bills"});
}

void PrintQueue::start()
{
    m_daemon.start("/usr/sbin/cupsd",
                   {"-f", "-c", m_folder.filePath("cupsd.conf"), "-s", m_folder.filePath("cups-files.conf")});
    // Returns only once the server answers, so that callers can use the client tools right away.
    wait_until("the print server", [this] { return client("lpstat", {"-r"}) == "scheduler is running"; });
}

void PrintQueue::stop()
{
    // The folder stays, so a later start() finds the same configuration and spool.
    m_daemon.terminate();
    if (!m_daemon.waitForFinished())
        throw std::runtime_error("the print server does not end");
}

QString PrintQueue::client(const QString& program, const QStringList& arguments) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("CUPS_SERVER", server());
    // The C locale keeps the tools' messages in English; start() compares one word for word.
    environment.insert("LC_ALL", "C");
    BackgroundProgram process;
    process.setProcessEnvironment(environment);
    return process.output_of(program, arguments);
}
