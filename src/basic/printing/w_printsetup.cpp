/*
 * Lets the operator adjust print settings on a hidden grid that shares the caller's rows, and
 * prints from that grid. On opening, the grid gets the caller's layout and rows, and the controls
 * are filled from its print settings. Copies, paper, quality, colour and output mode are written
 * back as soon as they change; margins, page range, collation, file and the odd or even choice
 * wait for `apply`. Printing uses whatever the hidden grid's settings hold at that moment.
 */
#include "basic/printing/w_printsetup.h"

#include "basic/globals.h"
#include "basic/printing/n_set_printer.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"

#include <QScreen>

namespace {

// The name is both the text in the list and the key by which `write_paper` finds the number again,
// so names must stay distinct.
struct OfferedPaper {
    const char* name;
    int number;
};

constexpr std::array offered_papers{OfferedPaper{"B5(182 × 257 毫米)", 13},
                                    OfferedPaper{"A4( 210 × 297 毫米)", Paper::a4},
                                    OfferedPaper{"默认", Paper::printer_default}};

int number_in(const MaskEdit& field)
{
    // A negative entry counts as 0.
    return std::max(0, static_cast<int>(field.value().integer()));
}

Decimal whole_millimetres(int margin)
{
    // Margins are held in hundredths of a millimetre: 1260 is 12.60 and shows as 13.
    return Decimal::scaled(margin, 2).rounded(0);
}

/// A field shows its margin rounded, so one that was not edited keeps the finer value.
int margin_in(const MaskEdit& field, int stored)
{
    // With 1260 stored the field shows 13; left at 13 it gives back 1260, while a typed 15 gives
    // 1500. Retyping the same rounded number counts as not edited.
    return whole_millimetres(stored) == number_in(field) ? stored : number_in(field) * 100;
}

} // namespace

w_printsetup::w_printsetup()
{
    set_kind(Kind::modal);
    setWindowTitle(" 打印设置窗口");
    set_tab_order({cb_4, cb_2});
    em_copy->set_spinner(1, 50);
    // These values only stand until the window opens, when `read_settings` puts the report's
    // margins in their place.
    for (MaskEdit* margin : {em_top, em_bottom, em_left, em_right}) {
        margin->set_spinner(0, 100);
        margin->set_value(1);
    }
    // Typed text that matches no offered name is taken as the printer's default paper by
    // `write_paper`.
    ddlb_size->allow_typing();
    for (const OfferedPaper& paper : offered_papers)
        ddlb_size->addItem(paper.name);
    ddlb_size->select(0);
    arrange();
    // `read_settings` has no branch for portrait and relies on this button being checked already.
    rb_v->setChecked(true);
    show_orientation();
    add_handlers();
}

void w_printsetup::arrange()
{
    const auto label = [this](const char* name, const QString& text) { return add<Label>(name, text); };
    const auto group = [this](const char* name, const QString& title, Place content) {
        return holding(add<GroupBox>(name, title), content);
    };
    Label* st_8 = label("st_8", "请键入页码或用逗号、减号分隔的页码范围（例如：1,3,5-12）");
    st_8->setWordWrap(true);
    st_printer->setWordWrap(true);
    // Both stay in use though hidden: the grid holds the settings and prints, and the preview
    // controls read and write its scale.
    dw_1->hide();
    m_preview->hide();

    // The two pictures lie on top of each other in a column of fixed width, so switching between
    // them does not move the buttons beside them.
    auto* pictures = new QWidget;
    pictures->setFixedWidth(70);
    pictures->setLayout(flush(stacked({p_2, p_1})));
    for (Picture* picture : {p_2, p_1})
        pictures->layout()->setAlignment(picture, Qt::AlignCenter);

    QLayout* left = down({
        cbx_1,
        across({label("st_1", "打印份数:"), grow(em_copy)}),
        grow(group("gb_2", "打印页数",
                   down({across({rb_all, rb_only}), label("st_6", "请输入部分页数:"), sle_input_copy, st_8, gap()}))),
        across({label("st_9", "打印输出质量"), grow(ddlb_zl)}),
        group("gb_4", "单色/彩色", across({rb_color_double, rb_color_single})),
    });
    QLayout* middle = down({
        across({label("st_7", "纸张大小:"), grow(ddlb_size)}),
        group("gb_3", "打印输出方式", across({gap(), pictures, gap(), down({rb_simply, rb_v, rb_h}), gap()})),
        across({label("st_10", "打印内容："), grow(ddlb_1)}),
        group("gb_1", "页边距(毫米)",
              in_rows({{label("st_2", "上"), grow(em_top)},
                       {label("st_3", "下"), em_bottom},
                       {label("st_4", "左"), em_left},
                       {label("st_5", "右"), em_right}})),
    });
    setLayout(across({left, middle, down({cbx_2, st_printer, cb_3, cb_1, cb_4, cb_2, gap()})}));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void w_printsetup::add_handlers()
{
    open += [this] {
        move_to(screen()->availableGeometry().topLeft());
        // The grid must have its layout before `read_settings`, which fills the controls from that
        // layout's print settings.
        take_rows_of(window_message().object_as<Grid*>());
        show_printer();
        read_settings();
        dw_1->print_settings().preview = true;
    };
    em_copy->modified += [this] { write_copies(); };
    ddlb_size->selectionchanged += [this] { write_paper(); };
    ddlb_zl->selectionchanged += [this] { write_quality(); };
    for (RadioButton* color : {rb_color_single, rb_color_double})
        color->clicked += [this] { write_color(); };
    for (RadioButton* mode : {rb_simply, rb_v, rb_h}) {
        mode->clicked += [this] {
            show_orientation();
            write_output_mode();
        };
    }
    rb_only->clicked += [this] {
        sle_input_copy->setEnabled(true);
        sle_input_copy->setFocus();
    };
    rb_all->clicked += [this] {
        sle_input_copy->setEnabled(false);
        sle_input_copy->clear();
    };
    cbx_1->clicked += [this] { ask_for_file(); };
    cb_3->clicked += [this] {
        n_set_printer().of_printsetup(this);
        // The default printer may have changed in the dialog, so its name is read again.
        show_printer();
    };
    cb_1->clicked += [this] { apply(); };
    cb_4->clicked += [this] {
        dw_1->print();
        cb_4->setFocus();
    };
    mark_cancelling(*cb_2);
    cb_2->clicked += [this] { close(); };
}

// The print settings start as designed, but the texts that the caller has filled in belong on the paper.
void w_printsetup::take_rows_of(Grid* caller)
{
    if (!caller)
        throw std::invalid_argument("w_printsetup was opened without a grid");
    // Works on a copy of the definition, so the settings changed here do not reach the caller's
    // layout. When no layout is found under the caller's layout name, the copy keeps the caller's
    // print settings.
    Layout copy = caller->definition();
    if (const std::optional<Layout> designed = layout_named(caller->layout_name()))
        copy.print = designed->print;
    dw_1->set_connection(sqlca());
    dw_1->set_layout(std::move(copy), caller->layout_name());
    caller->share_with(*dw_1);
}

void w_printsetup::read_settings()
{
    const PrintSettings& settings = dw_1->definition().print;
    // A stored count of 0 shows as 1, the lowest number the spinner offers.
    em_copy->set_value(std::max(1, settings.copies));
    // Simple printing is shown only for one-sided output with the printer's own orientation.
    // Portrait, and the printer's orientation with another duplex mode, leave the button chosen in
    // the constructor.
    if (settings.orientation == Orientation::landscape)
        rb_h->setChecked(true);
    else if (settings.orientation == Orientation::printer_default && settings.duplex == PrintSettings::Duplex::one_side)
        rb_simply->setChecked(true);
    (settings.page_range.isEmpty() ? rb_all : rb_only)->setChecked(true);
    // Depends on the radio buttons set just before, so it has to follow them.
    sle_input_copy->setEnabled(rb_only->isChecked());
    sle_input_copy->setText(settings.page_range);
    for (const OfferedPaper& paper : offered_papers) {
        if (paper.number == settings.paper.number)
            ddlb_size->setCurrentIndex(ddlb_size->findText(paper.name));
    }
    em_top->set_value(whole_millimetres(settings.margins.top()));
    em_bottom->set_value(whole_millimetres(settings.margins.bottom()));
    em_left->set_value(whole_millimetres(settings.margins.left()));
    em_right->set_value(whole_millimetres(settings.margins.right()));
    rb_color_single->setChecked(settings.color == PrintSettings::Color::single);
    rb_color_double->setChecked(settings.color == PrintSettings::Color::full);
    m_preview->read_scale();
    ddlb_zl->setCurrentIndex(static_cast<int>(settings.quality));
    cbx_2->setChecked(settings.collate);
    // A file name of blanks counts as none and leaves the box unchecked.
    sfilename = settings.file_name.trimmed();
    cbx_1->setChecked(!sfilename.isEmpty());
    ddlb_1->select(1);
}

void w_printsetup::show_printer()
{
    st_printer->setText("当前打印机：" + default_printer().value_or(QString()));
}

void w_printsetup::show_orientation()
{
    // With simple printing chosen neither button is checked, and both pictures are hidden.
    p_2->setVisible(rb_v->isChecked());
    p_1->setVisible(rb_h->isChecked());
}

void w_printsetup::ask_for_file()
{
    if (!cbx_1->isChecked())
        return sfilename.clear();
    const PathQuestion question{.title = "选择打印文件名", .filter = "打印文件格式(*.prn)", .default_suffix = "prn"};
    // When no path comes back, the former name stays, which may be empty.
    sfilename = choose_path(question).value_or(sfilename);
}

void w_printsetup::apply()
{
    // Runs the same writers as the change handlers, so the settings match the controls even where
    // no change was signalled.
    write_copies();
    write_paper();
    write_output_mode();
    write_margins();
    write_color();
    write_quality();
    m_preview->write_scale();
    PrintSettings& settings = dw_1->print_settings();
    settings.page_range = rb_only->isChecked() ? sle_input_copy->text().trimmed() : QString();
    settings.collate = cbx_2->isChecked();
    settings.file_name = cbx_1->isChecked() ? sfilename : QString();
    // The index is cast straight to the enumeration, so the order of the list's entries matters.
    // An index of -1, with nothing selected, becomes 0.
    settings.pages = static_cast<PrintSettings::Pages>(std::max(0, ddlb_1->currentIndex()));
    tell("提示：", "打印设置成功!");
}

void w_printsetup::write_copies()
{
    dw_1->print_settings().copies = number_in(*em_copy);
}

void w_printsetup::write_paper()
{
    const auto chosen = std::ranges::find_if(
        offered_papers, [this](const OfferedPaper& paper) { return ddlb_size->currentText() == paper.name; });
    // Only the number is given, so a size held by the former paper is dropped.
    dw_1->print_settings().paper = {chosen == offered_papers.end() ? Paper::printer_default : chosen->number};
}

void w_printsetup::write_output_mode()
{
    // Simple printing sets only the duplex mode and leaves the orientation; the other two set only
    // the orientation and leave the duplex mode.
    if (rb_simply->isChecked())
        dw_1->print_settings().duplex = PrintSettings::Duplex::one_side;
    else
        dw_1->print_settings().orientation = rb_h->isChecked() ? Orientation::landscape : Orientation::portrait;
}

void w_printsetup::write_margins()
{
    QMargins& margins = dw_1->print_settings().margins;
    // All four new values are worked out from the old margins before the assignment replaces them.
    margins = {margin_in(*em_left, margins.left()), margin_in(*em_top, margins.top()),
               margin_in(*em_right, margins.right()), margin_in(*em_bottom, margins.bottom())};
}

void w_printsetup::write_color()
{
    // With neither button checked, the colour setting stays as it was.
    if (rb_color_single->isChecked())
        dw_1->print_settings().color = PrintSettings::Color::single;
    else if (rb_color_double->isChecked())
        dw_1->print_settings().color = PrintSettings::Color::full;
}

void w_printsetup::write_quality()
{
    // Without a selected entry the quality stays as it was. The index is cast to the enumeration,
    // and `read_settings` casts the other way, so the entries must keep the enumeration's order.
    if (ddlb_zl->position() > 0)
        dw_1->print_settings().quality = static_cast<PrintSettings::Quality>(ddlb_zl->currentIndex());
}

Message w_printsetup::sample_parameter()
{
    Layout list{.columns = {{"name", ColumnType::text()}, {"price", ColumnType::money()}}};
    list.add_columns({{"名称", 300, field("name")}, {"单价", 120, field("price")}});
    auto* grid = new Grid;
    grid->set_layout(list);
    grid->load({{"啤酒", 20}, {"果盘", 88}, {"包厢费", 380}});
    // The grid has no parent, so its deletion is tied to the application's end. Naming it as the
    // context drops the connection if the grid goes earlier.
    connect(&application(), &QObject::destroyed, grid, [grid] { delete grid; });
    return {.object = grid};
}
