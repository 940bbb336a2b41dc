#include "velmora_manager/settlement/w_jz_dj_bd.h"

#include "basic/globals.h"
#include "basic/services/venue.h"
#include "platform/ui/actions.h"
#include "platform/ui/arrange.h"
#include "platform/ui/look.h"
#include "platform/ui/open_lists.h"
#include "velmora_manager/billing/bill_print.h"

namespace {

constexpr int drop_down_height = 220;

/// Lets a key pressed in an edit move through the list that belongs to it, and selects the row it is then on.
void steer(Grid& list, Key key)
{
    if (key == Qt::Key_PageUp || key == Qt::Key_PageDown)
        list.scroll_pages(key == Qt::Key_PageUp ? -1 : 1);
    else if (key == Qt::Key_Up || key == Qt::Key_Down)
        list.scroll_rows(key == Qt::Key_Up ? -1 : 1);
    list.select_only(list.current_row());
}

} // namespace

w_jz_dj_bd::w_jz_dj_bd()
{
    setWindowTitle("结帐单据补打");
    arrange();

    dw_3->pre_open_set_intial += [this] { dw_3->lng_select = u_mydatawindow::Selection::none; };
    dw_4->constructor += [this] {
        dw_4->change_definition().read_only = true;
        dw_4->dwf_cancel_fk();
    };
    sle_2->constructor += [this] { sle_2->setFocus(); };
    open += [this] {
        uo_1->ue_setprint_dw(*dw_3);
        unit_name1 = stored_venue_name(sqlca());
    };

    new ListBelow(*sle_2, *dw_4);
    dw_4->retrieveend += [this](int) {
        // A number typed while the list could not be read is followed as if the list had been there.
        if (is_reading_again() && !sle_2->text().isEmpty())
            follow_bill_number();
    };
    sle_2->getfocus += [this] { offer_bills(); };
    sle_2->losefocus += [this] {
        set_background(sle_2, Qt::white);
        dw_4->hide();
    };
    sle_2->change += [this] { follow_bill_number(); };
    sle_2->keydown += [this](Key pressed) {
        if (pressed != Qt::Key_Return)
            steer(*dw_4, pressed);
        else if (dw_4->next_selected_row() > 0)
            show_bill();
    };

    sle_1->change += [this] { narrow_checkouts(); };
    sle_1->keydown += [this](Key pressed) {
        if (sle_1->text().isEmpty())
            return;
        if (pressed == Qt::Key_Return)
            complete_image();
        else
            steer(*dw_1, pressed);
    };
    dw_1->clicked += [this](const Hit& hit) {
        if (hit.row > 0)
            show_checkout(hit.row);
    };
    cb_3->clicked += [this] { dw_3->print(); };
}

void w_jz_dj_bd::arrange()
{
    set_size(5200, 2200);
    QLayout* panes = across({grow(dw_1, 3), grow(dw_3, 8)});
    setLayout(down({across({uo_1, gap()}), across({st_3, sle_2, gap(), cb_3, cb_2}), grow(panes)}));
    sle_2->setFixedWidth(160);
    dw_4->hide();
    // The image shows the widest bill whole beside the whole list of its checkouts where the screen has the room; where
    // it has not, the list stands above the image, and both are still whole. Only on a screen narrower yet does the
    // image give way and scroll across. The list's few columns gain nothing from more width.
    prefer_width(*dw_3, dw_3->whole_width());
    prefer_width(*dw_1, dw_1->whole_width());
    dw_1->setMaximumWidth(dw_1->whole_width());
    go_down_where_narrow(panes);

    // A hidden widget takes no keys, so this one is shown without a size, out of reach of Tab and the mouse.
    sle_1->setFixedSize(0, 0);
    sle_1->setFocusPolicy(Qt::NoFocus);
    set_tab_order({sle_2, dw_1, dw_3, cb_3, cb_2});
}

void w_jz_dj_bd::offer_bills()
{
    set_background(sle_2, Qt::green);
    sle_2->selectAll();
    dw_1->reset();
    dw_3->reset();
    list_bills();
    dw_4->setGeometry(sle_2->x(), sle_2->geometry().bottom() + 1, sle_2->width(), drop_down_height);
    dw_4->raise();
    dw_4->show();
}

void w_jz_dj_bd::list_bills()
{
    dw_4->retrieve({globals().gstruserid});
}

void w_jz_dj_bd::follow_bill_number()
{
    dw_4->show();
    dw_4->select_only(1);
}

void w_jz_dj_bd::show_bill()
{
    in_iden = Decimal::parse(sle_2->text()).value_or(0);
    dw_1->retrieve({in_iden});
    sle_1->setFocus();
    show_checkout(1);
}

// A stay is checked out once an evening, so a bill may have several checkouts: the image is always of one of them,
// the one chosen in the list, with the lines that it took and the sums that it recorded.
void w_jz_dj_bd::show_checkout(int row)
{
    if (!dw_1->has_row(row)) {
        dw_1->select_only(0);
        dw_3->reset();
        return;
    }
    dw_1->select_only(row);
    dw_3->retrieve({in_iden, dw_1->value(row, "dj_iden")});
    dw_3->object("t_op_code").text = globals().gstruserid;
}

void w_jz_dj_bd::narrow_checkouts()
{
    const QString typed = sle_1->text();
    dw_3->reset();
    dw_1->set_filter(typed.isEmpty() ? "" : "left(string(dj_iden), :length) = :typed",
                     {{"length", typed.size()}, {"typed", typed}});
    dw_1->select_only(typed.isEmpty() ? 0 : 1);
}

void w_jz_dj_bd::complete_image()
{
    show_checkout(dw_1->next_selected_row());
    sign_bill(*dw_3, venue_name(unit_name1, sqlca()), globals().gstruserid);
}
