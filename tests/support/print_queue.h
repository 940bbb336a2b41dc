#pragma once

#include "support/desktop.h"

#include <QTemporaryDir>
#include <QTemporaryFile>

/// A CUPS server of its own, on a socket, whose default printer "bills" turns each job into a PDF file. While it
/// lives, this process prints there.
class PrintQueue {
public:
    /// The cups-pdf driver works for root only.
    static bool is_possible();

    PrintQueue();
    ~PrintQueue();
    PrintQueue(const PrintQueue&) = delete;
    PrintQueue& operator=(const PrintQueue&) = delete;

    /// The value of CUPS_SERVER that leads here, for other programs.
    QString server() const { return m_folder.filePath("socket"); }
    /// Waits until the n-th job is printed, and answers the text that the queue received, without its blanks.
    QString text_of_job(int number) const;
    /// How many jobs the queue has taken, printed or not.
    int job_count() const;

    /// The queue refuses new jobs, as `cupsreject` makes it.
    void refuse_jobs() const;
    /// The queue takes jobs but holds them, as a printer that is switched off; `resume` prints them.
    void hold_jobs() const;
    void resume() const;
    /// Ends the server, as a print server that has gone away; `start` brings it back with its printer and jobs.
    void stop();
    void start();

private:
    void configure();
    QString client(const QString& program, const QStringList& arguments) const;

    QTemporaryDir m_folder;
    QTemporaryFile m_driver_settings{"/etc/cups/cups-pdf-XXXXXX.conf"}; ///< the driver looks nowhere else
    BackgroundProgram m_daemon;
};
