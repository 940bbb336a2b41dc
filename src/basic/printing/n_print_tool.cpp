/*
 * Builds a bar of print buttons and a zoom list, and turns their clicks into calls on one bound
 * grid. ue_setprint_dw() binds the grid; until then, or once the grid has been destroyed, the
 * commands do nothing, because dw_print is a QPointer that reads as null. The pressed state of the
 * orientation and preview buttons doubles as the record of what is switched on, and the next click
 * is worked out from it.
 */
#include "basic/printing/n_print_tool.h"

#include "basic/controls/ue_text.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/look.h"
#include "platform/ui/windows.h"

n_print_tool::n_print_tool()
{
    auto* uo_print = add_button("uo_print", "打印", "print.bmp", [this] { ue_print(); });
    uo_preview = add_button("uo_preview", "预览", "printview.bmp", [this] { toggle_preview(); });
    auto* uo_setprint = add_button("uo_setprint", "设置", "shu.bmp", [this] { ue_printsetup(); });
    auto* st_2 = add<Label>("st_2", "比例");
    ddlb_1 = add<DropDownList>("ddlb_1", QStringList{"100%", "200%", "25%", "50%", "75%"});
    uo_vertical = add_button("uo_vertical", "纵向", "vv.bmp", [this] { turn_paper(); });
    uo_hzong = add_button("uo_hzong", "横向", "hh.bmp", [this] { turn_paper(); });
    auto* uo_first = add_button("uo_first", "首页", "2.bmp", [this] { dw_print->scroll_to_row(1); });
    auto* uo_previous = add_button("uo_previous", "向前", "22.bmp", [this] { dw_print->scroll_pages(-1); });
    auto* uo_next = add_button("uo_next", "向后", "11.bmp", [this] { dw_print->scroll_pages(1); });
    auto* uo_last = add_button("uo_last", "尾页", "1.bmp", [this] { dw_print->scroll_to_row(dw_print->row_count()); });

    // The starting entry is chosen before the handlers are attached, so choosing it sets no zoom.
    // Picking an entry and typing one both end in zoom_as_shown().
    ddlb_1->allow_typing();
    ddlb_1->select(1);
    ddlb_1->selectionchanged += [this] { zoom_as_shown(); };
    ddlb_1->modified += [this] { zoom_as_shown(); };

    set_background(this, uo_print->palette().window().color());
    st_2->setContentsMargins(8, 0, 4, 0);
    setLayout(flush(across({uo_print, uo_preview, uo_setprint, st_2, ddlb_1, uo_vertical, uo_hzong, uo_first,
                            uo_previous, uo_next, uo_last, gap()})));
    layout()->setSpacing(2);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

ue_text* n_print_tool::add_button(const char* name, const QString& caption, const QString& picture,
                                  const std::function<void()>& command)
{
    auto* button = add<ue_text>(name, caption, picture);
    // Checks for the grid at the time of the click, not when the button is made. turn_paper(),
    // toggle_preview() and the paging commands rely on this check and use dw_print without one of
    // their own.
    button->lbuttonup += [this, command] {
        if (dw_print)
            command();
    };
    return button;
}

int n_print_tool::ue_setprint_dw(Grid& dw)
{
    // Binding comes before the layout check, so the grid stays bound even when the answer is 0.
    dw_print = &dw;
    if (!dw.has_layout()) {
        tell("提示", "原因是数据窗口没有指定打印对象!");
        return 0;
    }
    show_orientation(dw.definition().print.orientation);
    return 1;
}

void n_print_tool::ue_print()
{
    if (dw_print)
        dw_print->print();
}

void n_print_tool::ue_printsetup()
{
    if (dw_print)
        open_window("w_printsetup", {.object = dw_print.data()});
}

void n_print_tool::show_orientation(Orientation orientation)
{
    // Exactly one of the two is pressed; an orientation other than landscape shows as portrait.
    uo_hzong->of_setchecked(orientation == Orientation::landscape);
    uo_vertical->of_setchecked(orientation != Orientation::landscape);
}

// Either button turns the paper: the one at rest to its own orientation, the pressed one to the other.
void n_print_tool::turn_paper()
{
    // Only uo_hzong is consulted, so it has to agree with the grid. ue_setprint_dw() brings it
    // into line when a grid is bound.
    const Orientation turned = uo_hzong->checked ? Orientation::portrait : Orientation::landscape;
    show_orientation(turned);
    dw_print->print_settings().orientation = turned;
}

void n_print_tool::toggle_preview()
{
    uo_preview->of_setchecked(!uo_preview->checked);
    PrintSettings& settings = dw_print->print_settings();
    settings.preview = uo_preview->checked;
    settings.rulers = uo_preview->checked;
}

void n_print_tool::zoom_as_shown()
{
    const QString text = ddlb_1->currentText();
    // The per cent sign is optional: "75%" and "75" both give 75.
    const std::optional<Decimal> number = Decimal::parse(text.endsWith('%') ? text.chopped(1) : text);
    if (!number)
        return tell("提示", "比例错误!");
    const std::int64_t per_cent = number->to_integer().value_or(0);
    // The list calls this directly, without the check in add_button(), so the grid is tested here.
    // A number that is no valid zoom is dropped without a message.
    if (!dw_print || !PrintSettings::is_zoom(per_cent))
        return;
    // The zoom is kept in two places, the print settings and the grid's definition, and both are
    // set to the same number.
    dw_print->print_settings().preview_zoom = static_cast<int>(per_cent);
    dw_print->change_definition().zoom = static_cast<int>(per_cent);
}
