#pragma once

#include "platform/system/printers.h"
#include "platform/values/value.h"

#include <bitset>

class QWidget;

/// The printer service: the workstation's printers, their papers, and the one that the next print goes to.
///
/// It caches nothing, and shows no message but in the system's dialogs, which tell a choice that cannot be stored and
/// stay open. Unless said otherwise a function answers 1, or -1 and leaves its arguments as they were. Papers go by the
/// drivers' numbers, and their sizes are tenths of a millimetre.
class n_set_printer {
public:
    /// The commands of of_printer(). Any other number stores the printer's settings again as they are.
    enum Command : int {
        get_driver = 1,
        get_port = 2,
        get_status = 3,
        get_attributes = 4,
        get_paper = 5,
        get_paper_too = 6,
        get_orientation = 7,
        set_paper = 101,
        set_paper_too = 102,
        set_orientation = 103,
        make_default = 105,
    };

    static constexpr int dmorient_portrait = 1;
    static constexpr int dmorient_landscape = 2;
    static constexpr int printer_attribute_default = 0x4;
    static constexpr int printer_attribute_network = 0x10;
    static constexpr int printer_attribute_local = 0x40;
    static constexpr int printer_status_paused = 0x1;
    static constexpr int printer_status_error = 0x2;
    static constexpr int printer_status_printing = 0x400;

    /// By paper number: whether the printer last given to of_getprintpaperlist() offers it.
    std::bitset<Paper::user_defined + 1> blnpaperlist;

    /// Reads or changes one thing of a printer. A paper travels in the last three arguments, all else in `outpara`.
    int of_printer(const QString& printername, int command, Value& outpara, int& papersize, int& paperwidth,
                   int& paperlength);

    // The printers

    /// Answers their number.
    int of_getprinterlist(QStringList& printerlist);
    int of_getprinterlist_count();
    /// The default printer's name; empty when the settings cannot be read.
    QString of_getpbprinter();
    int of_set_default(const QString& printername);
    int of_setdefault(const QString& printername) { return of_set_default(printername); }
    /// Tries whether the printer can be opened. Nothing is sent to it.
    int of_direct(const QString& printername, const QString& data = {});

    // One printer. A text is empty, and a set of bits is -1, when it cannot be read.

    QString of_getdrivername(const QString& printername);
    QString of_getportname(const QString& printername);
    int of_getattribute(const QString& printername);
    int of_getstatus(const QString& printername);
    int of_getpapersize(const QString& printername, int& papersize, int& paperwidth, int& paperheight);
    /// Refuses a paper that the printer does not offer. The size counts only for the user-defined paper.
    int of_setpapersize(const QString& printername, int papersize, int paperwidth, int paperheight);
    /// Replaces all the printer's settings.
    int of_modifyprinter(const QString& printername, const PrinterSetup& setup);

    /// Of the default printer: 1 portrait, 2 landscape, or null.
    Value of_getorientation();
    int of_setorientation(Value intorientation);

    // The system's dialogs. The printer chosen in one gets the chosen settings and becomes the default.

    int of_printsetup(QWidget* owner);
    /// Also gives the chosen margins, in hundredths of a millimetre.
    int of_pagesetup(QWidget* owner, int& left, int& right, int& top, int& bottom);

    // Papers

    /// Clears `blnpaperlist`, and fills it for the two commands that set a paper.
    int of_getprintpaperlist(const QString& printername, int command = set_paper);
    QString of_getpaperwhname(std::int64_t lngidx);
    /// Such as "2100 x 2970"; eleven blanks for a paper without a fixed size.
    QString of_getpapercz(std::int64_t lngidx);

    /// The GBK text from byte `offset`, counted from 1, up to the next zero byte.
    QString of_getstringfromblob(const QByteArray& source, qsizetype offset);

private:
    /// Runs a command that carries no paper, and answers its `outpara`; nothing when it fails.
    std::optional<Value> run(const QString& printername, Command command, Value outpara = {});
};

/// The name under which the report print setup knows the service.
using n_printer = n_set_printer;
