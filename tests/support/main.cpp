#include <QApplication>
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

    // Without a display, windows open on the smallest screen that the program must fit.
    const QByteArray platform = qEnvironmentVariable("QT_QPA_PLATFORM", "offscreen").toLocal8Bit();
    QTemporaryFile screens;
    if (platform == "offscreen" && screens.open()) {
        screens.write(R"({"screens": [{"name": "desk", "width": 1366, "height": 768, "logicalDpi": 96}]})");
        screens.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    }
    const QApplication application(argc, argv);
    qputenv("QT_QPA_PLATFORM", platform); // for the programs that tests start
    return RUN_ALL_TESTS();
}
