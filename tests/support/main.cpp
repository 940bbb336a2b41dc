#include "support/desktop.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gmock/gmock.h>

namespace {

/// Drops what Qt says about every window that opens without a display.
void report_warning(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& text)
{
    if (!text.startsWith("This plugin does not support"))
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    qInstallMessageHandler(report_warning);

    // Without a display, windows open on a screen of the size asked for (test_screen_size), at the scale asked for.
    const QByteArray platform = qEnvironmentVariable("QT_QPA_PLATFORM", "offscreen").toLocal8Bit();
    const double scale = std::max(1.0, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
    const QSize screen = test_screen_size();
    QTemporaryFile screens;
    if (platform == "offscreen" && screens.open()) {
        screens.write(QString(R"({"screens": [{"name": "desk", "width": %1, "height": %2, "logicalDpi": 96}]})")
                          .arg(qRound(screen.width() * scale))
                          .arg(qRound(screen.height() * scale))
                          .toUtf8());
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    }
    // Tests run on a desk without a print system, whatever this machine has: no CUPS settings lead anywhere, so prints
    // go to the PDF printer. A test that wants a print server starts one of its own.
    const QTemporaryDir no_print_system;
    qputenv("CUPS_SERVERROOT", no_print_system.path().toLocal8Bit());
    const QApplication application(argc, argv);
    qputenv("QT_QPA_PLATFORM", platform); // for the programs that tests start
    return RUN_ALL_TESTS();
}
