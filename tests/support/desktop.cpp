#include "support/desktop.h"

#include "platform/ui/look.h"
#include "support/programs.h"

#include <QCoreApplication>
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

QSize test_screen_size()
{
    const QRegularExpressionMatch size =
        QRegularExpression(R"(^(\d+)x(\d+)$)").match(qEnvironmentVariable("VELMORA_SCREEN"));
    return size.hasMatch() ? QSize(size.captured(1).toInt(), size.captured(2).toInt()) : QSize(1366, 768);
}

Desktop::Desktop(WindowManager window_manager, QSize screen)
    : m_window_manager_kind(window_manager), m_screen_size(screen)
{
    // The server picks a free display number and prints it once it is ready.
    const QString pixels = QString("%1x%2x24").arg(screen.width()).arg(screen.height()); // and 24 bits to each
    m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", pixels, "-nolisten", "tcp", "-noreset", "-fbdir",
                            m_screen_folder.path()});
    if (!m_server.waitForReadyRead(patience_ms))
        throw std::runtime_error("Xvfb does not start: " + m_server.readAllStandardError().toStdString());
    environment.insert("DISPLAY", ':' + m_server.readLine().trimmed());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("LC_ALL", "C.UTF-8");

    if (window_manager == WindowManager::none)
        return;
    m_window_manager.setProcessEnvironment(environment);
    m_window_manager.start("openbox", {"--sm-disable", "--startup", "echo ready"});
    if (!m_window_manager.waitForReadyRead(patience_ms))
        throw std::runtime_error("openbox does not start");
}

QString Desktop::failures_of_tests(const QString& filter, int milliseconds) const
{
    QProcessEnvironment tests = environment;
    const QString size = QString("%1x%2").arg(m_screen_size.width()).arg(m_screen_size.height());
    tests.insert("VELMORA_SCREEN", size);
    if (const QString pictures = qEnvironmentVariable("VELMORA_SCREENSHOTS"); !pictures.isEmpty()) {
        const QString desk = m_window_manager_kind == WindowManager::none ? "kiosk" : "managed";
        tests.insert("VELMORA_SCREENSHOTS", QString("%1/%2-%3").arg(pictures, size, desk));
    }
    BackgroundProgram run;
    run.setProcessEnvironment(tests);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + filter, "--gtest_brief=1"});
    if (!run.waitForFinished(milliseconds))
        return "the tests have not ended";
    const QString printed = run.readAll();
    // When every test fails, none passes either: only a run without a failure can have run no test.
    if (printed.contains("[  PASSED  ] 0 tests") && !printed.contains("[  FAILED  ]"))
        return "no test is named " + filter;
    return run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0 ? QString() : printed;
}

void Desktop::use_keyboard_layout(const QString& layout) const
{
    output_of("setxkbmap", {layout});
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
        if (!title.isEmpty()) {
            wait_until("the window " + title, [&] { return focused_title() == title && has_the_focus_indeed(); });
            return;
        }
        wait_until("no window", [&] { return focused_title().isEmpty(); });
        // Until the window manager has heard of the end of a program, the next program's windows, which X may give the
        // same numbers, are taken for the old ones, or for active while they are not yet shown.
        if (m_window_manager_kind != WindowManager::none)
            wait_until("the window manager to let go of every window", [&] { return managed_windows().isEmpty(); });
    });
}

// It has no title, but the size of its picture.
void Desktop::wait_for_login() const
{
    const QSize size = picture_size("password");
    const QString geometry = QString("Geometry: %1x%2").arg(size.width()).arg(size.height());
    telling_the_screen([&] {
        wait_until("the login", [&] {
            return xdotool({focused_window(), "getwindowgeometry"}).endsWith(geometry) && has_the_focus_indeed();
        });
    });
}

QSize Desktop::first_window() const
{
    QRegularExpressionMatch size;
    telling_the_screen([&] {
        wait_until("a window", [&] {
            // The window manager's own windows have no class, or are not on the screen.
            size = QRegularExpression(R"(Geometry: (\d+)x(\d+))")
                       .match(xdotool({"search", "--onlyvisible", "--class", ".", "getwindowgeometry", "%@"}));
            return size.hasMatch();
        });
    });
    return {size.captured(1).toInt(), size.captured(2).toInt()};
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
    xdotool({focused_window(), "mousemove", "--window", "%1", QString::number(x), QString::number(y)});
    xdotool({"click", "1"});
}

void Desktop::click_on_screen(QPoint point) const
{
    xdotool({"mousemove", QString::number(point.x()), QString::number(point.y())});
    xdotool({"click", "1"});
}

void Desktop::drag(int x, int y, QPoint offset) const
{
    constexpr int steps = 4;
    xdotool({focused_window(), "mousemove", "--window", "%1", QString::number(x), QString::number(y)});
    xdotool({"mousedown", "1"});
    for (int step = 0; step < steps; ++step) {
        QThread::msleep(100); // the window manager takes the pointer over once the press has reached the program
        xdotool({"mousemove_relative", "--", QString::number(offset.x() / steps), QString::number(offset.y() / steps)});
    }
    xdotool({"mouseup", "1"});
}

void Desktop::minimise() const
{
    xdotool({focused_window(), "windowminimize"});
    QThread::msleep(500);
}

QRect Desktop::geometry() const
{
    const QRegularExpressionMatch found = QRegularExpression(R"(Position: (-?\d+),(-?\d+).*Geometry: (\d+)x(\d+))",
                                                             QRegularExpression::DotMatchesEverythingOption)
                                              .match(xdotool({focused_window(), "getwindowgeometry"}));
    if (!found.hasMatch())
        throw std::runtime_error("no window has the focus");
    return {found.captured(1).toInt(), found.captured(2).toInt(), found.captured(3).toInt(), found.captured(4).toInt()};
}

QRect Desktop::area_of(const QString& title) const
{
    const QString pattern = '^' + QRegularExpression::escape(title) + '$';
    QString info;
    telling_the_screen([&] {
        wait_until("the window " + title + " on the screen", [&] {
            const QString window = xdotool({"search", "--onlyvisible", "--name", pattern}).section('\n', 0, 0);
            info = window.isEmpty() ? QString() : output_of("xwininfo", {"-id", window});
            return info.contains("IsViewable");
        });
    });
    const auto field = [&](const QString& name) {
        return QRegularExpression(name + R"(:\s+(-?\d+))").match(info).captured(1).toInt();
    };
    return {field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height")};
}

QString Desktop::focused_title() const
{
    return xdotool({focused_window(), "getwindowname"});
}

QString Desktop::focused_window_id() const
{
    return xdotool({focused_window()});
}

// The server keeps what its screen shows in a file of the X window dump format: a header of big-endian numbers,
// the name of the window, a colour map, and then the rows of pixels.
QImage Desktop::screen() const
{
    QFile file(m_screen_folder.filePath("Xvfb_screen0"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the screen cannot be read: " + file.errorString().toStdString());
    const QByteArray dump = file.readAll();
    constexpr int header_fields = 25;
    const auto field = [&](int index) {
        return static_cast<int>(qFromBigEndian<quint32>(dump.constData() + index * sizeof(quint32)));
    };
    if (dump.size() < header_fields * static_cast<qsizetype>(sizeof(quint32)))
        throw std::runtime_error("the screen's picture has no header");
    const int header_size = field(0);
    const int width = field(4);
    const int height = field(5);
    const bool least_significant_byte_first = field(7) == 0;
    const int bits_per_pixel = field(11);
    const int bytes_per_line = field(12);
    const int colours = field(19);
    constexpr int colour_size = 12;
    const qsizetype pixels = header_size + static_cast<qsizetype>(colours) * colour_size;
    if (bits_per_pixel != 32 || !least_significant_byte_first ||
        dump.size() < pixels + static_cast<qsizetype>(bytes_per_line) * height)
        throw std::runtime_error("the screen's picture is not one of 32-bit pixels");
    // Each pixel is blue, green, red and a byte that is not used.
    const QImage view(reinterpret_cast<const uchar*>(dump.constData() + pixels), width, height, bytes_per_line,
                      QImage::Format_RGB32);
    return view.convertToFormat(QImage::Format_RGB888);
}

// The window manager names the active window by its number, and goes on naming an ended program's window until it
// has heard of the end; X gives a window of the next program the same number. Only the window that has the X focus
// is the one that the window manager has made active.
bool Desktop::has_the_focus_indeed() const
{
    return m_window_manager_kind == WindowManager::none || xdotool({"getactivewindow"}) == xdotool({"getwindowfocus"});
}

QStringList Desktop::managed_windows() const
{
    const QString list = output_of("xprop", {"-root", "_NET_CLIENT_LIST"});
    QStringList windows;
    for (const QRegularExpressionMatch& window : QRegularExpression("0x[0-9a-f]+").globalMatch(list))
        windows << window.captured();
    return windows;
}

QString Desktop::focused_window() const
{
    // Only a window manager says which window is active; without one, the window that has the X focus is.
    return m_window_manager_kind == WindowManager::none ? "getwindowfocus" : "getactivewindow";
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
    return output_of("xdotool", arguments);
}

QString Desktop::output_of(const QString& program, const QStringList& arguments) const
{
    BackgroundProgram tool;
    tool.setProcessEnvironment(environment);
    return tool.output_of(program, arguments);
}

QString Desktop::windows() const
{
    const QString windows = output_of(
        "sh", {"-c", "echo focus: $(xdotool " + focused_window() +
                         " getwindowname getwindowgeometry 2>&1); "
                         "for window in $(xdotool search --class .); do name=$(xdotool getwindowname $window); "
                         "[ -n \"$name\" ] && echo \"$name\" $(xwininfo -id $window | grep -E 'Map State|geometry'); "
                         "done"});
    if (m_window_manager_kind == WindowManager::none)
        return windows;
    if (m_window_manager.state() == QProcess::NotRunning)
        return windows + "\nThe window manager has ended.";
    // A window that the window manager lists but X no longer has is one whose end it has not heard of.
    return windows + "\nThe window manager looks after " + managed_windows().join(' ') + "; the X focus is on " +
           xdotool({"getwindowfocus", "-f"});
}
