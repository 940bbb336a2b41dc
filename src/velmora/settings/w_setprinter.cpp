#include "velmora/settings/w_setprinter.h"

#include "basic/globals.h"
#include "platform/system/settings_file.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"

namespace {

// Name, length and width of the invoice printer, the same of the ledger printer, and the number of the default one.
const QString printer_file = "setprint.ini";

int whole_number_in(const MaskEdit* edit)
{
    return static_cast<int>(edit->value().integer());
}

} // namespace

w_setprinter::w_setprinter()
{
    setWindowTitle("打印设置");
    const auto arranged = [this](const Section& section, const char* name, const char* length, const char* width) {
        return in_rows({{add<Label>(name, section.kind + "打印机："), grow(section.printers), section.is_default},
                        {add<Label>(length, "纸长(0.1mm)"), section.length},
                        {add<Label>(width, "纸宽(0.1mm)"), section.width}});
    };
    QLayout* sections = down(
        {arranged(m_invoice, "st_1", "st_3", "st_4"), add<Line>("gb_1"), arranged(m_ledger, "st_2", "st_5", "st_6")});
    setLayout(down({grow(holding(add<GroupBox>("gb_2"), sections)), across({gap(), cb_1, cb_2})}));

    open += [this] { load(); };
    cb_1->clicked += [this] { confirm(); };
}

void w_setprinter::load()
{
    QStringList installed;
    printer.of_getprinterlist(installed);
    const QStringList lines = read_lines(printer_file).value_or(QStringList());
    // An empty line and one past the end both give the usual size, so a missing or short file
    // still fills the fields.
    const auto line_or = [&](int index, const QString& usual) {
        return lines.value(index).isEmpty() ? usual : lines[index];
    };
    const auto show = [&](const Section& section, int first_line, const QString& usual_length) {
        for (const QString& name : installed)
            section.printers->add_sorted(name);
        // A stored name that is not among the installed printers gives index -1, which selects
        // nothing.
        section.printers->setCurrentIndex(section.printers->findText(lines.value(first_line)));
        section.length->set_text(line_or(first_line + 1, usual_length));
        section.width->set_text(line_or(first_line + 2, "2800"));
    };
    show(m_invoice, 0, "931");
    show(m_ledger, 3, "2800");
    (lines.value(6) == "1" ? m_invoice : m_ledger).is_default->setChecked(true);
    m_invoice.length->setFocus();
}

bool w_setprinter::has_valid_sizes(const Section& section)
{
    // Both ends of the range are allowed: a width of 4191 passes, 4192 is refused.
    const auto is_within = [&](const MaskEdit* edit, int largest, const QString& what) {
        const bool is_valid = whole_number_in(edit) >= 127 && whole_number_in(edit) <= largest;
        if (!is_valid)
            tell("提示", section.kind + what + "不在有效范围内!");
        return is_valid;
    };
    return is_within(section.length, 23119, "纸长") && is_within(section.width, 4191, "纸宽");
}

void w_setprinter::set_paper(const Section& section, int& paper)
{
    // A paper that cannot be read is not set: the code at hand belongs to no paper of this printer. The other printer
    // is still tried, so that every failure is told; the notice shows the last code read in this confirm.
    int width = 0;
    int length = 0;
    if (printer.of_getpapersize(section.name(), paper, width, length) != 1)
        return tell("提示", QString("取打印大小失败%1!%2").arg(section.number).arg(paper));
    // Width goes before length here, the reverse of the file's order.
    if (printer.of_setpapersize(section.name(), paper, whole_number_in(section.width),
                                whole_number_in(section.length)) != 1)
        tell("提示", QString("设置大小失败%1%1!%2").arg(section.number).arg(paper));
}

void w_setprinter::confirm()
{
    if (!has_valid_sizes(m_invoice) || !has_valid_sizes(m_ledger))
        return;
    const Section& chosen = m_invoice.is_default->isChecked() ? m_invoice : m_ledger;
    QStringList lines;
    // The name is stored as the list shows it, not trimmed as in name(), so that load finds it
    // again.
    for (const Section* section : {&m_invoice, &m_ledger})
        lines << section->printers->currentText() << section->length->text() << section->width->text();
    // Saving comes first, so a file that cannot be written leaves the printers and the session as
    // they were.
    if (!write_lines(printer_file, lines << QString::number(chosen.number)))
        return tell("提示", "保存失败!" + not_written(printer_file));

    // The result waits until both papers have been tried; a failure then keeps the session's old
    // printer list.
    const bool has_default = printer.of_set_default(chosen.name()) == 1;
    int paper = 0;
    set_paper(m_invoice, paper);
    set_paper(m_ledger, paper);
    if (!has_default)
        return tell("提示", "设置缺省打印机失败!");
    globals().printerlist = {{invoice_printer, m_invoice.name()}, {ledger_printer, m_ledger.name()}};
    tell("提示", "设置完毕!");
    cb_2->setFocus();
}
