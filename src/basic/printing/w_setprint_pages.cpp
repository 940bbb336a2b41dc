// Turning the pages, choosing which of them to print, and printing.
#include "basic/printing/w_setprint.h"

#include "platform/report/pages.h"
#include "platform/ui/dialogs.h"

#include <QRegularExpression>

namespace {

/// A typed range such as "1，3，5－12" as a grid takes it; nothing when it is none.
std::optional<QString> page_range_in(const QString& typed)
{
    static const QRegularExpression pages("^([1-9][0-9]{0,8})(?:-([1-9][0-9]{0,8})?)?$");
    const QString range = typed.normalized(QString::NormalizationForm_KC).remove(' '); // folds full-width characters
    for (const QString& part : range.split(',', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = pages.match(part);
        if (!match.hasMatch() || (match.hasCaptured(2) && match.captured(2).toInt() < match.captured(1).toInt()))
            return std::nullopt;
    }
    return range;
}

} // namespace

void w_setprint::add_page_handlers()
{
    em_copy->set_spinner(1, 999);
    em_copy->set_value(1);
    rb_all->setChecked(true);
    follow_page_choice();
    for (RadioButton* choice : {rb_all, rb_curr, rb_range})
        choice->clicked += [this] { follow_page_choice(); };
    cbx_js->clicked += [this] { cbx_ls->setChecked(false); };
    cbx_ls->clicked += [this] { cbx_js->setChecked(false); };
    cbx_printview->clicked += [this] { dw_1->print_settings().preview = cbx_printview->isChecked(); };

    cb_6->clicked += [this] { dw_1->scroll_to_row(1); };
    cb_7->clicked += [this] { dw_1->scroll_pages(-1); };
    cb_8->clicked += [this] { dw_1->scroll_pages(1); };
    cb_5->clicked += [this] { dw_1->scroll_to_row(dw_1->row_count()); };
    cb_printersetup->clicked += [this] {
        printer.of_printsetup(this);
        dw_1->change_definition(); // lays the preview out again, for the paper of that printer
    };
    cb_2->clicked += [this] { print(); };
}

void w_setprint::follow_page_choice()
{
    sle_page_range->setEnabled(rb_range->isChecked());
    if (!rb_range->isChecked())
        sle_page_range->clear();
    for (CheckBox* parity : {cbx_js, cbx_ls}) {
        parity->setChecked(false);
        parity->setEnabled(rb_all->isChecked());
    }
}

std::optional<QString> w_setprint::chosen_range()
{
    if (rb_curr->isChecked()) {
        // The preview's scroll bar leaves the current row behind, and the operator means the page that he sees.
        return QString::number(settings().preview
                                   ? dw_1->current_page()
                                   : Pages(*dw_1, page_layout_of(settings())).page_of(dw_1->current_row()));
    }
    return page_range_in(sle_page_range->text());
}

void w_setprint::print()
{
    // What is refused prints nothing, and the window stays open for a valid choice.
    const auto copies = static_cast<int>(em_copy->value().integer());
    if (copies < 1)
        return tell("提示", "设置打印的份数失败");
    const std::optional<QString> range = chosen_range();
    if (!range)
        return tell("提示", "设置打印的范围失败");
    PrintSettings& job = dw_1->print_settings();
    job.copies = copies;
    job.page_range = *range;
    job.pages = PrintSettings::Pages::all;
    if (cbx_js->isChecked())
        job.pages = PrintSettings::Pages::odd;
    if (cbx_ls->isChecked())
        job.pages = PrintSettings::Pages::even;
    dw_1->print();
    cb_close->setFocus();
}
