#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QSize>
#include <QStringList>

#include <optional>

class QPrinter;

// The workstation's default printer and each printer's paper, kept in "printers.ini" in the working folder and
// seeded from the system's. Every print reads this one place.

inline const QString printer_settings_file = "printers.ini";

enum class Orientation { printer_default, portrait, landscape };

/// A paper by the number that printer drivers know it by.
struct Paper {
    static constexpr int printer_default = 0;
    static constexpr int a4 = 9;
    static constexpr int user_defined = 256;

    int number = printer_default;
    QSize size; ///< of a user-defined paper, in tenths of a millimetre

    static Paper of(const QPageSize& page_size);
    /// A4 where the number is unknown or the size is empty.
    QPageSize page_size() const;

    friend bool operator==(const Paper&, const Paper&) = default;
};

struct PrinterSetup {
    Paper paper{Paper::a4};
    Orientation orientation = Orientation::portrait;
};

/// The printer that is always there. It writes numbered files into "prints" in the working folder.
inline const QString pdf_printer = "PDF";

/// The system's printers, then the PDF printer.
QStringList printer_names();

/// What the system tells of a printer.
struct PrinterFacts {
    enum class State { idle, printing, stopped, faulty };

    QString driver;
    QString port; ///< where its jobs go: the system's queue, or the PDF printer's folder
    State state = State::idle;
    bool is_remote = false;
    QList<int> papers; ///< the numbers of those that it offers
};

/// Nothing for an unknown printer.
std::optional<PrinterFacts> printer_facts(const QString& name);

/// The one that the workstation chose, even while the system does not show it; else the system's own default, or the
/// PDF printer where the system has none. Nothing when the settings cannot be read, and when no printer is chosen and
/// the print system cannot be reached.
std::optional<QString> default_printer();
/// False for an unknown printer, and when the choice cannot be stored.
[[nodiscard]] bool set_default_printer(const QString& name);

/// Nothing for an unknown printer, and when the settings cannot be read.
std::optional<PrinterSetup> printer_setup(const QString& name);
[[nodiscard]] bool store_printer_setup(const QString& name, const PrinterSetup& setup);
/// Stores the setup and makes the printer the default, both or neither.
[[nodiscard]] bool store_printer_choice(const QString& name, const PrinterSetup& setup);

/// Directs a job to the named printer; for the PDF printer, to its next file.
[[nodiscard]] bool direct_to_printer(QPrinter& job, const QString& name);

/// A print made into a PDF, as a printer is given it.
struct PrintJob {
    QByteArray pdf;
    QString title;    ///< names the job in the queue
    QPageLayout page; ///< the paper and its orientation; the margins are in the pages
    /// What the printer is asked to do beside printing the pages as they are; unset leaves it its own choice.
    std::optional<bool> is_in_colour;
    std::optional<bool> is_on_both_sides;
};

/// Hands a job to the named printer whole. The PDF printer writes it as its next file, a system printer's queue must
/// take it (a queue that holds it for a printer that is off has taken it). False when it is not done, also for a
/// printer that the system does not show; then nothing of the job is left.
[[nodiscard]] bool send_to_printer(const QString& name, const PrintJob& job);
