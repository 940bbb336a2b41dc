// How the report lies on the sheet: paper, orientation, margins and zoom.
#include "basic/printing/w_setprint.h"

#include "platform/ui/dialogs.h"

namespace {

constexpr int largest_zoom = 200;

QString centimetres(const QString& tenths_of_a_millimetre)
{
    return QString::number(tenths_of_a_millimetre.toInt() / 100.0);
}

} // namespace

void w_setprint::add_sheet_handlers()
{
    for (LineEdit* size : {sle_width, sle_height}) {
        QPalette legible = size->palette();
        legible.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
        size->setPalette(legible);
        size->setEnabled(false);
    }
    ddlb_1->constructor += [this] { list_papers(); };
    ddlb_1->selectionchanged += [this](int position) { show_paper(ilngfsidxd.at(position - 1)); };
    rb_1->clicked += [this] { set_orientation(true); };
    rb_2->clicked += [this] { set_orientation(false); };

    bind_margin(sle_left, vsb_1, &QMargins::setLeft);
    bind_margin(sle_top, vsb_2, &QMargins::setTop);
    bind_margin(sle_right, vsb_3, &QMargins::setRight);
    bind_margin(sle_bottom, vsb_4, &QMargins::setBottom);
    dw_1->margindragged += [this] { show_margins(); };
    bind_zoom(sle_zoom, vsb_zoom, &PrintSettings::scale);
    bind_zoom(sle_zoom_2, vsb_5, &PrintSettings::preview_zoom);
    cbx_1->clicked += [this] { dw_1->print_settings().rulers = cbx_1->isChecked(); };
}

void w_setprint::list_papers()
{
    printer.of_getprintpaperlist(printer.of_getpbprinter(), n_printer::set_paper_too);
    for (int number = 1; number <= Paper::user_defined; ++number) {
        if (!printer.blnpaperlist[number])
            continue;
        ddlb_1->addItem(printer.of_getpaperwhname(number).trimmed());
        ilngfsidxd << number;
    }
}

void w_setprint::show_paper(int number)
{
    if (number == Paper::printer_default) {
        int width = 0;
        int length = 0;
        printer.of_getpapersize(printer.of_getpbprinter(), number, width, length);
    }
    if (number < 1 || number > Paper::user_defined)
        return;
    wf_setwh(number);
    ddlb_1->setCurrentIndex(static_cast<int>(ilngfsidxd.indexOf(number)));
    iselecedindex = number;
}

StoredPaper w_setprint::wf_getwh(int number)
{
    const QString size = printer.of_getpapercz(number);
    if (size.trimmed().isEmpty())
        return {number};
    // A roll can be longer than four digits say.
    return {number, size.section(" x ", 0, 0).leftJustified(4), size.section(" x ", 1).rightJustified(4)};
}

void w_setprint::wf_setwh(int number)
{
    const StoredPaper paper = wf_getwh(number);
    if (paper.width.isEmpty())
        return;
    sle_width->setText(centimetres(paper.width));
    sle_height->setText(centimetres(paper.length));
}

void w_setprint::set_orientation(bool is_portrait)
{
    (is_portrait ? rb_1 : rb_2)->setChecked(true);
    p_1->setVisible(is_portrait);
    p_2->setVisible(!is_portrait);
    dw_1->print_settings().orientation = is_portrait ? Orientation::portrait : Orientation::landscape;
}

void w_setprint::show_margins()
{
    const QMargins& margins = settings().margins;
    sle_left->setText(QString::number(margins.left()));
    sle_top->setText(QString::number(margins.top()));
    sle_right->setText(QString::number(margins.right()));
    sle_bottom->setText(QString::number(margins.bottom()));
}

void w_setprint::bind_margin(LineEdit* field, SpinButton* arrows, void (QMargins::*set)(int))
{
    field->setReadOnly(true);
    arrows->stepped += [this, field, set](int step) {
        if (const int size = field->text().toInt() + step; size > 0) {
            (dw_1->print_settings().margins.*set)(size);
            show_margins();
        }
    };
}

void w_setprint::bind_zoom(LineEdit* field, SpinButton* arrows, int PrintSettings::*zoom)
{
    const auto apply = [this, field, zoom](int per_cent) {
        if (per_cent < 1 || per_cent > largest_zoom)
            return;
        field->setText(QString::number(per_cent));
        dw_1->print_settings().*zoom = per_cent;
    };
    arrows->stepped += [field, apply](int step) {
        if (const std::optional<int> shown = whole_number_in(field->text()))
            apply(*shown + step);
    };
    field->modified += [field, apply] {
        if (const std::optional<int> typed = whole_number_in(field->text()))
            return apply(*typed);
        tell("提示", "请输入有效数字");
        field->setFocus();
    };
}
