// Loaded into a built program with LD_PRELOAD, so that a test can see what the program draws. Where the environment
// variable VELMORA_CUT_TEXTS names a file, it writes there twice a second each shown window and each sheet in it, as
// "NAME WIDTHxHEIGHT", each followed by the texts that it draws cut short and the views in it that scroll across,
// indented.

#include "support/cut_texts.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSaveFile>
#include <QScrollBar>
#include <QTimer>

namespace {

void describe(QWidget& window, const QString& name, QStringList& lines)
{
    lines << QString("%1 %2x%3").arg(name).arg(window.width()).arg(window.height());
    for (const QString& cut : cut_texts(window))
        lines << "    " + cut;
    for (const QAbstractScrollArea* view : window.findChildren<QAbstractScrollArea*>()) {
        if (view->isVisible() && view->horizontalScrollBar()->maximum() > 0 && !qobject_cast<const QMdiArea*>(view))
            lines << "    scrolls across: " + nearest_name(*view);
    }
}

void write_report(const QString& path)
{
    QStringList lines;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        describe(*window, window->objectName(), lines);
        for (QMdiSubWindow* sheet : window->findChildren<QMdiSubWindow*>()) {
            if (sheet->isVisible() && sheet->widget())
                describe(*sheet, sheet->widget()->objectName(), lines);
        }
    }
    QSaveFile report(path);
    if (report.open(QIODevice::WriteOnly)) {
        report.write(lines.join('\n').toUtf8() + '\n');
        (void)report.commit();
    }
}

void start_reporting()
{
    const QString path = qEnvironmentVariable("VELMORA_CUT_TEXTS");
    if (path.isEmpty() || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [path] { write_report(path); });
    timer->start(500);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start_reporting)
