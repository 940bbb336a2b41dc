#include "support/desktop.h"

#include "platform/ui/look.h"
#include "support/programs.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <QtEndian>

#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>

namespace {

constexpr int patience_ms = 60'000;

} // namespace

BackgroundProgram::BackgroundProgram()
{
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

BackgroundProgram::~BackgroundProgram()
{
    terminate();
    waitForFinished(5'000);
}

QString BackgroundProgram::output_of(const QString& program, const QStringList& arguments)
{
    start(program, arguments);
    if (!waitForFinished(patience_ms))
        throw std::runtime_error(qPrintable(program + ": " + errorString()));
    return QString::fromUtf8(readAllStandardOutput()).remove(QRegularExpression("\n$"));
}

void wait_until(const QString& what, const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(patience_ms);
    while (!condition()) {
        if (deadline.hasExpired())
            throw std::runtime_error("waited in vain for " + what.toStdString());
        QThread::msleep(2);
    }
}

Desktop::Desktop()
{
    // The server picks a free display number and prints it once it is ready.
    m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1366x768x24", "-nolisten", "tcp", "-noreset", "-fbdir",
                            m_screen_folder.path()});
    if (!m_server.waitForReadyRead(patience_ms))
        throw std::runtime_error("Xvfb does not start: " + m_server.readAllStandardError().toStdString());
    environment.insert("DISPLAY", ':' + m_server.readLine().trimmed());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("LC_ALL", "C.UTF-8");

    m_window_manager.setProcessEnvironment(environment);
    m_window_manager.start("openbox", {"--sm-disable", "--startup", "echo ready"});
    if (!m_window_manager.waitForReadyRead(patience_ms))
        throw std::runtime_error("openbox does not start");
}

void Desktop::launch(BackgroundProgram& process, const QString& name, const QStringList& arguments) const
{
    process.setProcessEnvironment(environment);
    process.start(program_path(name), arguments);
    if (!process.waitForStarted())
        throw std::runtime_error(qPrintable(name + ": " + process.errorString()));
}

void Desktop::wait_for(const QString& title) const
{
    telling_the_screen([&] {
        wait_until("the window " + title, [&] { return xdotool({"getactivewindow", "getwindowname"}) == title; });
    });
}

// It has no title, but the size of its picture.
void Desktop::wait_for_login() const
{
    const QSize size = picture_size("password");
    const QString geometry = QString("Geometry: %1x%2").arg(size.width()).arg(size.height());
    telling_the_screen([&] {
        wait_until("the login", [&] { return xdotool({"getactivewindow", "getwindowgeometry"}).endsWith(geometry); });
    });
}

void Desktop::press(const QString& keys, std::optional<int> delay_ms) const
{
    const QStringList delay = delay_ms ? QStringList{"--delay", QString::number(*delay_ms)} : QStringList();
    xdotool(QStringList{"key"} + delay + keys.split(' '));
}

void Desktop::type(const QString& text) const
{
    xdotool({"type", "--", text});
}

void Desktop::click(int x, int y) const
{
    xdotool({"getactivewindow", "mousemove", "--window", "%1", QString::number(x), QString::number(y)});
    xdotool({"click", "1"});
}

void Desktop::drag(int x, int y, QPoint offset) const
{
    constexpr int steps = 4;
    xdotool({"getactivewindow", "mousemove", "--window", "%1", QString::number(x), QString::number(y)});
    xdotool({"mousedown", "1"});
    for (int step = 0; step < steps; ++step) {
        QThread::msleep(100); // the window manager takes the pointer over once the press has reached the program
        xdotool({"mousemove_relative", "--", QString::number(offset.x() / steps), QString::number(offset.y() / steps)});
    }
    xdotool({"mouseup", "1"});
}

void Desktop::minimise() const
{
    xdotool({"getactivewindow", "windowminimize"});
    QThread::msleep(500);
}

QPoint Desktop::position() const
{
    const QRegularExpressionMatch found =
        QRegularExpression(R"(Position: (-?\d+),(-?\d+))").match(xdotool({"getactivewindow", "getwindowgeometry"}));
    if (!found.hasMatch())
        throw std::runtime_error("no window has the focus");
    return {found.captured(1).toInt(), found.captured(2).toInt()};
}

void Desktop::telling_the_screen(const std::function<void()>& wait) const
{
    try {
        wait();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(error.what() + ("; on the screen: " + windows()).toStdString());
    }
}

QString Desktop::xdotool(const QStringList& arguments) const
{
    BackgroundProgram tool;
    tool.setProcessEnvironment(environment);
    return tool.output_of("xdotool", arguments);
}

// The server keeps its screen in a file, as an X window dump: a header, a colour map, and then the pixels.
QImage Desktop::screen() const
{
    QFile file(m_screen_folder.filePath("Xvfb_screen0"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the screen cannot be read");
    const QByteArray dump = file.readAll();
    constexpr int header_fields = 25;
    if (dump.size() < 4 * header_fields)
        throw std::runtime_error("the screen cannot be read");
    const auto field = [&](int index) { return qFromBigEndian<quint32>(dump.constData() + 4 * index); };
    const quint32 header_size = field(0);
    const int width = static_cast<int>(field(4));
    const int height = static_cast<int>(field(5));
    const auto bytes_per_line = static_cast<qsizetype>(field(12));
    const qsizetype start = header_size + 12 * static_cast<qsizetype>(field(19));
    if (field(11) != 32 || dump.size() < start + bytes_per_line * height)
        throw std::runtime_error("the screen is not 32 bits deep");
    return QImage(reinterpret_cast<const uchar*>(dump.constData() + start), width, height, bytes_per_line,
                  QImage::Format_RGB32)
        .copy();
}

QString Desktop::windows() const
{
    BackgroundProgram shell;
    shell.setProcessEnvironment(environment);
    const QString windows = shell.output_of(
        "sh", {"-c", "echo active: $(xdotool getactivewindow getwindowname getwindowgeometry 2>&1); "
                     "for window in $(xdotool search --class .); do name=$(xdotool getwindowname $window); "
                     "[ -n \"$name\" ] && echo \"$name\" $(xwininfo -id $window | grep -E 'Map State|geometry'); "
                     "done"});
    const bool has_window_manager = m_window_manager.state() != QProcess::NotRunning;
    return windows + (has_window_manager ? "" : "\nThe window manager has ended.");
}
