/*
 * Runs the window in which units are added, deleted and edited in one grid. The constructor lays
 * out the controls and ties the buttons to the methods; edits and deletions stay in dw_1 until
 * save_units stores them together. d_yn remembers deletions for may_discard_edits, which is asked
 * before cb_1 closes the window or cancel_edits reads the list anew.
 */
#include "velmora_jc/units/w_jl_unit.h"

#include "basic/controls/list_editing.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/look.h"

w_jl_unit::w_jl_unit()
{
    arrange();
    cb_4->constructor += [this] { cb_4->setFocus(); };
    dw_1->constructor += [this] {
        prepare_for_entry(*dw_1, "unit_name", "unit_code");
        dw_1->retrieve();
    };
    dw_1->buttonclicked += [this](const Hit& hit) { delete_unit(hit); };
    cb_4->clicked += [this] { add_unit(); };
    cb_3->clicked += [this] { save_units(); };
    mark_cancelling(*cb_5);
    mark_cancelling(*cb_1);
    cb_5->clicked += [this] { cancel_edits(); };
    cb_2->clicked += [this] { dw_1->print(); };
    cb_1->clicked += [this] {
        if (may_discard_edits(*dw_1, d_yn))
            close();
    };
    on_escape([this] { cb_close->clicked(); });
}

void w_jl_unit::arrange()
{
    setWindowTitle("计量单位设置");
    remove_close_box();
    set_size(3100, 1900);
    set_text_color(st_1, Qt::red);
    set_font_size(st_1, 10, true);
    cb_close->hide();
    setLayout(down({grow(holding(gb_1, down({grow(dw_1), st_1}))), across({gap(), cb_4, cb_3, cb_5, cb_2, cb_1})}));
    prefer_width(*dw_1, dw_1->whole_width()); // the longest unit names whole, where the screen has the room
    set_tab_order({dw_1, cb_4, cb_3, cb_5, cb_2, cb_1});
}

void w_jl_unit::add_unit()
{
    // Text still being typed is taken into its row first; if it is refused, no row is inserted.
    if (dw_1->accept_text())
        go_to_cell(*dw_1, dw_1->dwf_insert("unit_code"), "unit_code");
}

void w_jl_unit::delete_unit(const Hit& hit)
{
    if (hit.name() == "b_1" && dw_1->delete_row(dw_1->current_row()))
        d_yn = true;
}

void w_jl_unit::save_units()
{
    if (!dw_1->accept_text() || !check_required(*dw_1, {{"unit_code", "计量单位编码"}, {"unit_name", "计量单位名称"}}))
        return;
    // d_yn stays set when saving fails, so that cancelling still takes the deletion into account.
    if (!dw_1->save())
        return tell("提示", "保存失败");
    d_yn = false;
    tell("提示", "保存成功");
}

void w_jl_unit::cancel_edits()
{
    if (!may_discard_edits(*dw_1, d_yn))
        return;
    dw_1->retrieve();
    // Retrieving brings unsaved deletions back, so none is pending.
    d_yn = false;
}
