/*
 * Answers questions about printers and changes their settings by way of the platform's printer
 * functions. Most of the single-printer calls are thin wrappers that meet in of_printer(), which
 * picks the action by command number; run() serves the commands that carry no paper. The
 * platform's true or false becomes 1 or -1 in answer(). Printer facts and settings are read afresh
 * on each call, and the only state kept between calls is blnpaperlist, which
 * of_getprintpaperlist() rebuilds.
 */
#include "basic/printing/n_set_printer.h"

#include "basic/printing/paper_table.h"
#include "platform/system/settings_file.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/printer_dialogs.h"
#include "platform/values/gbk.h"

namespace {

int answer(bool done)
{
    return done ? 1 : -1;
}

// The three named states exclude each other, so at most one bit is set. Any other state gives 0,
// which differs from the -1 that of_getstatus() gives for a printer that cannot be read.
int status_bits(const PrinterFacts& facts)
{
    switch (facts.state) {
    case PrinterFacts::State::printing:
        return n_set_printer::printer_status_printing;
    case PrinterFacts::State::stopped:
        return n_set_printer::printer_status_paused;
    case PrinterFacts::State::faulty:
        return n_set_printer::printer_status_error;
    default:
        return 0;
    }
}

int attribute_bits(const QString& name, const PrinterFacts& facts)
{
    // Network and local exclude each other, and the default bit is added on top: a local default
    // printer gives 0x40 | 0x4 = 0x44. If no default printer can be read, the comparison is false
    // and the bit stays off.
    return (facts.is_remote ? n_set_printer::printer_attribute_network : n_set_printer::printer_attribute_local) |
           (default_printer() == name ? n_set_printer::printer_attribute_default : 0);
}

QSize size_of(const Paper& paper)
{
    if (paper.number == Paper::user_defined)
        return paper.size;
    // Millimetres times ten, rounded to whole tenths: A4 at 210 x 297 mm gives 2100 x 2970.
    return (paper.page_size().size(QPageSize::Millimeter) * 10).toSize();
}

// `setup` is a copy of the current settings, so storing it changes the paper and puts the rest
// back as it was read.
bool store_paper(const QString& name, PrinterSetup setup, int number, QSize size)
{
    const bool is_user_defined = number == Paper::user_defined;
    setup.paper = {number, is_user_defined ? size : QSize()};
    // A user-defined paper needs a width and a height above zero; otherwise nothing is stored. For
    // the other papers the size was dropped above and is not checked.
    return !(is_user_defined && size.isEmpty()) && store_printer_setup(name, setup);
}

bool store_orientation(const QString& name, PrinterSetup setup, std::int64_t code)
{
    // The code is checked before anything is stored, so a number other than 1 or 2 leaves the
    // printer unchanged.
    if (code != n_set_printer::dmorient_portrait && code != n_set_printer::dmorient_landscape)
        return false;
    setup.orientation = code == n_set_printer::dmorient_portrait ? Orientation::portrait : Orientation::landscape;
    return store_printer_setup(name, setup);
}

/// Makes the printer chosen in a dialog the default with its settings, or tells that they cannot be stored.
bool keep_choice(const PrinterChoice& choice)
{
    if (store_printer_choice(choice.printer, choice.setup))
        return true;
    tell("提示", "保存失败!" + not_written(printer_settings_file));
    return false;
}

} // namespace

int n_set_printer::of_printer(const QString& printername, int command, Value& outpara, int& papersize, int& paperwidth,
                              int& paperlength)
{
    // Both are read before the command is looked at, so a printer that cannot be read fails even
    // the commands that need just one of them, and no argument has been written by then.
    const std::optional<PrinterFacts> facts = printer_facts(printername);
    const std::optional<PrinterSetup> setup = printer_setup(printername);
    if (!facts || !setup)
        return -1;
    const auto give = [&](Value value) {
        outpara = std::move(value);
        return 1;
    };
    switch (command) {
    case get_driver:
        return give(facts->driver);
    case get_port:
        return give(facts->port);
    case get_status:
        return give(status_bits(*facts));
    case get_attributes:
        return give(attribute_bits(printername, *facts));
    case get_orientation:
        return give(setup->orientation == Orientation::landscape ? dmorient_landscape : dmorient_portrait);
    case get_paper:
    case get_paper_too:
        papersize = setup->paper.number;
        paperwidth = size_of(setup->paper).width();
        paperlength = size_of(setup->paper).height();
        return 1;
    case set_paper:
    case set_paper_too:
        // The paper must be among those the printer reports. The && keeps store_paper() from
        // running when it is not.
        return answer(facts->papers.contains(papersize) &&
                      store_paper(printername, *setup, papersize, {paperwidth, paperlength}));
    case set_orientation:
        // Here `outpara` is an input: it brings the orientation code.
        return answer(store_orientation(printername, *setup, outpara.integer()));
    case make_default:
        return of_set_default(printername);
    default:
        return of_modifyprinter(printername, *setup);
    }
}

std::optional<Value> n_set_printer::run(const QString& printername, Command command, Value outpara)
{
    int unused = 0;
    // One int can stand in for all three paper arguments, because the commands sent through here
    // neither read nor write them. A paper command would lose its result this way, so those call
    // of_printer() directly.
    if (of_printer(printername, command, outpara, unused, unused, unused) != 1)
        return std::nullopt;
    return outpara;
}

int n_set_printer::of_getprinterlist(QStringList& printerlist)
{
    // Names past the count, from a longer list given earlier, stay where they are.
    const QStringList names = printer_names();
    // With two printers and a list of three names, the first two are overwritten, the third stays
    // and the answer is 2. Callers must go by the answer, not by the length of the list.
    for (qsizetype index = 0; index < names.size(); ++index) {
        if (index < printerlist.size())
            printerlist[index] = names[index];
        else
            printerlist << names[index];
    }
    return static_cast<int>(names.size());
}

int n_set_printer::of_getprinterlist_count()
{
    return static_cast<int>(printer_names().size());
}

QString n_set_printer::of_getpbprinter()
{
    return default_printer().value_or(QString());
}

int n_set_printer::of_set_default(const QString& printername)
{
    return answer(set_default_printer(printername));
}

int n_set_printer::of_direct(const QString& printername, const QString& /*data*/)
{
    return answer(printer_facts(printername).has_value());
}

QString n_set_printer::of_getdrivername(const QString& printername)
{
    return run(printername, get_driver).value_or(Value()).text();
}

QString n_set_printer::of_getportname(const QString& printername)
{
    return run(printername, get_port).value_or(Value()).text();
}

int n_set_printer::of_getattribute(const QString& printername)
{
    // The -1 stands in for a failed read. A real answer has the network or the local bit set, so
    // the two cannot be confused.
    return static_cast<int>(run(printername, get_attributes).value_or(-1).integer());
}

int n_set_printer::of_getstatus(const QString& printername)
{
    return static_cast<int>(run(printername, get_status).value_or(-1).integer());
}

int n_set_printer::of_getpapersize(const QString& printername, int& papersize, int& paperwidth, int& paperheight)
{
    Value unused;
    return of_printer(printername, get_paper, unused, papersize, paperwidth, paperheight);
}

int n_set_printer::of_setpapersize(const QString& printername, int papersize, int paperwidth, int paperheight)
{
    Value unused;
    return of_printer(printername, set_paper, unused, papersize, paperwidth, paperheight);
}

int n_set_printer::of_modifyprinter(const QString& printername, const PrinterSetup& setup)
{
    return answer(store_printer_setup(printername, setup));
}

Value n_set_printer::of_getorientation()
{
    return run(of_getpbprinter(), get_orientation).value_or(Value());
}

int n_set_printer::of_setorientation(Value intorientation)
{
    // The code travels in through `outpara`. Only success matters here, so the value that run()
    // hands back is dropped.
    return answer(run(of_getpbprinter(), set_orientation, std::move(intorientation)).has_value());
}

int n_set_printer::of_printsetup(QWidget* owner)
{
    // keep_choice() is handed to the dialog as a callback and does the storing; only whether a
    // choice came back is looked at here.
    return answer(choose_printer(owner, keep_choice).has_value());
}

int n_set_printer::of_pagesetup(QWidget* owner, int& left, int& right, int& top, int& bottom)
{
    const std::optional<PrinterChoice> choice = choose_page_setup(owner, keep_choice);
    if (!choice)
        return -1;
    // The margins are written only after a choice came back, so the caller's four values survive
    // an answer of -1.
    left = choice->margins.left();
    right = choice->margins.right();
    top = choice->margins.top();
    bottom = choice->margins.bottom();
    return 1;
}

int n_set_printer::of_getprintpaperlist(const QString& printername, int command)
{
    // Cleared before the printer is read, so after a failure the set is empty rather than left
    // over from an earlier printer.
    blnpaperlist.reset();
    const std::optional<PrinterFacts> facts = printer_facts(printername);
    if (facts && (command == set_paper || command == set_paper_too)) {
        for (const int number : facts->papers) {
            // bitset::set() throws for a position outside the set, whose last one is
            // Paper::user_defined. Papers that a driver numbers beyond that are left out.
            if (number >= 1 && number <= Paper::user_defined)
                blnpaperlist.set(static_cast<std::size_t>(number));
        }
    }
    return answer(facts.has_value());
}

QString n_set_printer::of_getpaperwhname(std::int64_t lngidx)
{
    if (const NamedPaper* paper = named_paper(lngidx))
        return paper->name;
    // The number is added only to the text for an unknown paper: if 9999 is not in the table, the
    // result is "未知打印机9999".
    return lngidx == Paper::user_defined ? "自定义纸张" : "未知打印机" + QString::number(lngidx);
}

QString n_set_printer::of_getpapercz(std::int64_t lngidx)
{
    if (lngidx == Paper::user_defined) {
        // The user-defined paper has no fixed size, so the current paper of the default printer is
        // shown. The zeros remain if it cannot be read, which gives "0000 x 0000"; a size of 800
        // by 1200 gives "0800 x 1200".
        int number = 0;
        int width = 0;
        int length = 0;
        of_getpapersize(of_getpbprinter(), number, width, length);
        return QString::asprintf("%04d x %04d", width, length);
    }
    const NamedPaper* paper = named_paper(lngidx);
    if (!paper || paper->size.isEmpty())
        return QString(11, ' ');
    return QString("%1 x %2").arg(paper->size.width()).arg(paper->size.height());
}

QString n_set_printer::of_getstringfromblob(const QByteArray& source, qsizetype offset)
{
    // Offset 1 is the first byte, hence the minus one. For the bytes "ab", zero, "cd", offset 2
    // gives "b" and offset 4 gives "cd", which runs to the end as no zero byte follows. An offset
    // past the end gives an empty text.
    const QByteArray rest = source.mid(offset - 1);
    return from_gbk(rest.left(rest.indexOf('\0') < 0 ? rest.size() : rest.indexOf('\0')));
}
