/*
 * Sets up the print window, loads a report into it and saves its settings. On opening, the report
 * is copied into the window's own grid, saved settings are laid over the copy's, and the fields
 * are filled from the result. That grid's print settings are the shared state: the fields show
 * them, and saving reads them back. The paper is the exception, since the chosen number is kept in
 * `iselecedindex` and handed to the database separately.
 */
#include "basic/printing/w_setprint.h"

#include "basic/globals.h"
#include "basic/printing/report_copy.h"
#include "platform/system/settings_file.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/look.h"

namespace {

// No spacing between the two, so that the arrows look like part of the field; the gap takes up the
// spare width.
QLayout* with_arrows(LineEdit* field, SpinButton* arrows)
{
    field->setFixedWidth(56);
    field->setAlignment(Qt::AlignRight);
    QLayout* pair = across({field, arrows, gap(0)});
    pair->setSpacing(0);
    return pair;
}

} // namespace

w_setprint::w_setprint()
{
    set_kind(Kind::modal);
    setWindowTitle("打印设置");
    set_tab_order({cb_2, cb_close});
    arrange();
    add_sheet_handlers();
    add_page_handlers();

    // Saving has to be unlocked with the check box first, and is locked again when it is cleared.
    cb_s->setEnabled(false);
    cbx_save->clicked += [this] { cb_s->setEnabled(cbx_save->isChecked()); };
    cb_s->clicked += [this] { save(); };
    open += [this] {
        wf_center();
        take_report(window_message().object_as<Grid*>());
    };
    // Escape takes the same path as a click on the close button.
    on_escape([this] { cb_close->clicked(); });
}

void w_setprint::arrange()
{
    // The buddy makes the label's shortcut letter move the focus to the field, as Alt+W does for
    // the width. Labels without a field pass none.
    const auto label = [this](const char* name, const QString& text, QWidget* field = nullptr) {
        Label* made = add<Label>(name, text);
        made->setBuddy(field);
        return made;
    };
    const auto group = [this](const char* name, const QString& title, Place content) {
        return holding(add<GroupBox>(name, title), content);
    };
    Label* stt_1 = label("stt_1", "注:键入页码和用“－”或“，”分隔的页码范围（如：1，3，5-12）");
    set_text_color(stt_1, Qt::darkBlue);
    for (u_mybutton* turner : {cb_6, cb_7, cb_8, cb_5})
        turner->setFixedWidth(36);
    for (Picture* picture : {p_1, p_2})
        picture->setFixedSize(32, 32);
    // Sizes the list for 16 characters instead of its longest paper name, so long names from a
    // printer do not widen the window.
    ddlb_1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ddlb_1->setMinimumContentsLength(16);
    dw_1->setMinimumSize(872, 360); // the width of an A4 page between its rulers

    QWidget* paper =
        group("gb_1", "纸张大小(单位：厘米)",
              down({ddlb_1,
                    in_rows({{label("st_9", "&W 宽度：", sle_width), grow(with_arrows(sle_width, vsb_width))},
                             {label("st_10", "&H 高度：", sle_height), with_arrows(sle_height, vsb_height)}}),
                    cbx_qszz}));
    QWidget* margins = group(
        "gb_2", "页边距",
        in_rows(
            {{label("st_2", "上"), with_arrows(sle_top, vsb_2), label("st_4", "下"), with_arrows(sle_bottom, vsb_4)},
             {label("st_1", "左"), with_arrows(sle_left, vsb_1), label("st_3", "右"), with_arrows(sle_right, vsb_3)}}));
    QWidget* pages = group("gb_6", "打印设置",
                           down({across({rb_all, rb_curr, rb_range, grow(sle_page_range)}), stt_1,
                                 across({cbx_js, gap(), label("stt_3", "打印份数(副本)"), em_copy}),
                                 across({cbx_ls, gap(), cb_6, cb_7, cb_8, cb_5})}));
    QWidget* orientation = group("st_a1", "方向", across({stacked({p_1, p_2}), down({rb_1, rb_2})}));
    QWidget* options = group("gb_3", "选项",
                             down({across({label("st_6", "打印比例(%)："), with_arrows(sle_zoom, vsb_zoom),
                                           label("st_5", "预览比例(%)："), with_arrows(sle_zoom_2, vsb_5)}),
                                   across({cbx_printview, cbx_1, cbx_save})}));
    QLayout* buttons = down({gap(), cb_printersetup, cb_2, cb_s, cb_close});
    setLayout(
        down({in_rows({{paper, grow(across({grow(pages), buttons}))}, {margins, across({orientation, grow(options)})}}),
              grow(dw_1)}));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void w_setprint::take_report(Grid* report)
{
    if (!report)
        throw std::invalid_argument("w_setprint was opened without a grid");
    // The order counts: the copy supplies the report's own values, which the saved ones then
    // overlay, and the fields are filled last because they show the outcome.
    copy_report(*report, *dw_1);
    apply_saved_settings();
    dw_1->print_settings().rulers = true;
    dw_1->print_settings().preview = true;
    show_settings();
}

void w_setprint::apply_saved_settings()
{
    // The current settings go in as the fallback, so a value that is unusable in the database
    // comes back unchanged.
    const std::optional<SavedPrintSettings> saved = read_print_settings(sqlca(), dw_1->layout_name(), settings());
    if (!saved)
        return;
    dw_1->print_settings() = saved->settings;
    // The box can be cleared only when the report was saved with the default paper; otherwise it
    // is unchecked and disabled.
    cbx_qszz->setChecked(saved->uses_default_paper);
    cbx_qszz->setEnabled(saved->uses_default_paper);
    const Paper& paper = settings().paper;
    // Other papers are known by number and have no size to pass to the printer.
    if (paper.number != Paper::user_defined)
        return;
    // The printer takes the report's own size, which the window then shows. One that offers a user-defined paper
    // refuses a size only when its settings cannot be written.
    const bool is_set =
        printer.of_setpapersize(printer.of_getpbprinter(), paper.number, paper.size.width(), paper.size.height()) == 1;
    // A size with a width or height of 0 counts as empty, so a row without a usable size gives no
    // message.
    if (!is_set && printer.blnpaperlist[Paper::user_defined] && !paper.size.isEmpty())
        tell("提示", not_written(printer_settings_file) + ",打印机的自定义纸张未能设为本报表保存的大小!");
}

void w_setprint::show_settings()
{
    show_margins();
    sle_zoom->setText(QString::number(settings().scale));
    sle_zoom_2->setText(QString::number(settings().preview_zoom));
    // The buttons know only upright and sideways, so a report that leaves the orientation to the
    // printer shows the printer's current one.
    set_orientation(settings().orientation == Orientation::printer_default
                        ? printer.of_getorientation().integer() == n_printer::dmorient_portrait
                        : settings().orientation == Orientation::portrait);
    show_paper(settings().paper.number);
    cbx_1->setChecked(settings().rulers);
    cbx_printview->setChecked(settings().preview);
}

void w_setprint::save()
{
    if (!ask("提示", "系统对打印数据已进行了预设, \n\r请确定是否要更改预设数据", MessageBox::Icon::question))
        return;
    // An empty StoredPaper carries the default paper's number, which is stored with size 0 and
    // pmode 0; the next opening then checks the box again. Otherwise the size texts come from the
    // paper chosen in the list, not from `settings().paper`.
    const StoredPaper paper = cbx_qszz->isChecked() ? StoredPaper{} : wf_getwh(iselecedindex);
    tell("提示", save_print_settings(sqlca(), dw_1->layout_name(), settings(), paper) ? "保存成功" : "保存失败");
}
