#pragma once

#include "support/desktop.h"

#include <QTemporaryDir>
#include <QTemporaryFile>

/// A CUPS server of its own, on a socket, whose default printer turns each job into a PDF file.
class PrintQueue {
public:
    /// The cups-pdf driver works for root only.
    static bool is_possible();

    PrintQueue();

    /// The value of CUPS_SERVER that leads here.
    QString server() const { return m_folder.filePath("socket"); }
    /// Waits until the n-th job is printed, and answers the text that the queue received, without its blanks.
    QString text_of_job(int number) const;

private:
    void configure();
    QString client(const QString& program, const QStringList& arguments) const;

    QTemporaryDir m_folder;
    QTemporaryFile m_driver_settings{"/etc/cups/cups-pdf-XXXXXX.conf"}; ///< the driver looks nowhere else
    BackgroundProgram m_daemon;
};
