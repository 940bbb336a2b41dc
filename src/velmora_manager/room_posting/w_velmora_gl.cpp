/*
 * Turns a room number into the stay that holds the room, then charges, saves and settles that
 * stay's lines. look_up_stay() finds the stay and show_stay() fills the form and the lines. m_bill
 * keeps the stay and room of those lines, while in_iden may be emptied or replaced when the room
 * is asked about again; a null in_iden bars charging, saving and check-out. A failed read is
 * treated as a refusal and not as a free room, and a failed look-up is tried again at a later
 * action.
 */
#include "velmora_manager/room_posting/w_velmora_gl.h"

#include "basic/globals.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/open_lists.h"
#include "velmora_manager/billing/bill_lines.h"
#include "velmora_manager/room_posting/stay.h"

namespace {

// A column name cannot be bound like a value, so it is joined into the text; the callers pass the
// constants house_no and code. A room with another display value than '1' counts as not listed.
Result<bool, Outcome> is_listed_room(const QString& column, const QString& value)
{
    const QString query = "select count(*) from qovu_house where display = '1' and " + column + " = :value";
    const RowOutcome count = sqlca().select_row(query, {{"value", value}});
    if (!count)
        return Outcome(count);
    return count.value().integer() > 0;
}

/// A read that failed is no answer: the room may be held, the stay stopped. Always false.
bool refuse_unread_stay(const Outcome& read)
{
    tell("提示", "提取入住信息失败,可能的原因是:\r\n" + read.error_text);
    return false;
}

} // namespace

w_velmora_gl::w_velmora_gl() : ConsoleWindow("dw_velmora_fyk_house")
{
    arrange();
    set_up_room_entry();
    m_fees->tree_caption = "费用数";
    dw_5->lng_select = u_mydatawindow::Selection::none;

    open += [this] { sle_1->setFocus(); };
    resized += [this] { place_rooms(); };
    m_fees->picked += [this](FeePicker::Route route) {
        // The tree and the other routes have different conditions, but both charge to m_bill, the
        // stay and room of the lines shown.
        if (route == FeePicker::Route::tree ? may_charge_from_tree() : may_charge_from_list(route))
            charge(m_bill, route);
    };
    cb_1->clicked += [this] { save(); };
    cb_3->clicked += [this] { check_out_room(); };
    cb_5->clicked += [this] { cancel(); };
}

void w_velmora_gl::arrange()
{
    sle_1->setFixedWidth(90);
    sle_2->setFixedWidth(90);
    sle_2->setReadOnly(true);
    // Reserves the room for the caption, which is empty at times, so that setting it does not push
    // the controls beside it.
    st_3->setMinimumWidth(st_3->fontMetrics().horizontalAdvance("团体记费"));
    dw_5->setMinimumWidth(dw_5->definition().width() + 4); // a form made narrower would cut its labels and values
    dw_5->setFixedHeight(dw_5->definition().height(Band::detail) + 4);
    QLayout* room = in_rows({{st_2, sle_1, st_3}, {st_1, sle_2}});
    // The room entry stays at the top beside the stay, which is the taller.
    setLayout(down({across({down({room, gap()}), gap(), dw_5}), grow(work_area(cb_close))}));
    set_tab_order({dw_1, m_fees->sle_3, m_fees->dw_4, m_fees->tv_3, dw_5, cb_1});
}

void w_velmora_gl::set_up_room_entry()
{
    dw_2->constructor += [this] {
        dw_2->dwf_cancel_fk();
        dw_2->retrieve();
    };
    highlight_focus(sle_1);
    // Tab takes the highlighted room as Return does, which moves the focus on itself, or keeps it on a refusal.
    (new ListBelow(*sle_1, *dw_2))->tabbed = [this] { return !take_highlighted_room(); };
    sle_1->losefocus += [this] { dw_2->hide(); };
    sle_1->change += [this] { narrow_rooms(); };
    sle_1->keydown += [this](Key pressed) {
        if (pressed != Qt::Key_Return) {
            scroll_by_key(*dw_2, pressed);
            dw_2->select_only(dw_2->current_row());
        } else {
            take_highlighted_room();
        }
    };
}

bool w_velmora_gl::take_highlighted_room()
{
    const int row = dw_2->next_selected_row();
    // The typed text is kept beside the full number because look_up_stay() may replace the entry's
    // text, and a later retry has to know whether the cashier has typed since.
    if (row > 0)
        look_up_stay({dw_2->text(row, "qovu_house_code"), dw_2->text(row, "qovu_house_house_no"), sle_1->text()});
    return row > 0;
}

// Choosing the room

void w_velmora_gl::narrow_rooms()
{
    const QString typed = sle_1->text();
    // The stay number belongs to the room chosen before. Emptying it bars charging, as both checks
    // before a charge refuse an empty sle_2.
    sle_2->clear();
    // Keeps the rooms whose number begins with the typed text: "30" keeps 301 and 305 and drops
    // 130. An empty entry compares zero characters and so keeps all rooms; text that is not a
    // number leaves the last filter standing.
    if (typed.isEmpty() || Decimal::parse(typed))
        dw_2->set_filter("left(qovu_house_house_no, :length) = :typed", {{"length", typed.size()}, {"typed", typed}});
    dw_2->scroll_to_row(1);
    dw_2->select_only(1);
    place_rooms();
    dw_2->show();
}

void w_velmora_gl::place_rooms()
{
    hang_below(*sle_1, *dw_2, dw_2->whole_width());
}

void w_velmora_gl::look_up_stay(const Room& room)
{
    m_unread_room.reset();
    // The old stay is dropped before the database is asked, so whichever way the look-up ends
    // early, no line can be charged to the previous guest. m_bill keeps its old value and is
    // guarded by the null in_iden.
    in_iden = {};
    house_code.clear();
    dw_1->reset();
    const auto held_by = occupancy_of(sqlca(), room.code);
    if (!held_by)
        return lose_unread_stay(room, held_by.error());
    const bool has_one_stay = held_by->stays.size() == 1 && !held_by->stays[0].is_null();
    st_3->setText(held_by->is_group && has_one_stay ? "团体记费" : "");
    // A group room with several stays, or with one that has no number, just empties the entry.
    if (!has_one_stay && held_by->is_group)
        return sle_1->clear();
    // No single guest and several of them end alike, with a message; the number is selected so
    // that typing replaces it.
    if (!has_one_stay) {
        refuse_at_room_entry("此房号没有入住!或则入住时有重复房号使用!");
        return sle_1->selectAll();
    }
    const Bill stay{held_by->stays[0].integer(), room.code};
    const auto stopped = is_billing_stopped(sqlca(), stay.number);
    if (!stopped)
        return lose_unread_stay(room, stopped.error());
    if (*stopped)
        return tell("提示：", "此房号客人已经停止计费!");
    // The full number replaces what was typed, for example 301 for "30". It is set before
    // show_stay() fills sle_2, because narrow_rooms(), which answers changes of this entry,
    // empties sle_2.
    sle_1->setText(room.number);
    show_stay(stay, held_by->is_group);
}

void w_velmora_gl::lose_unread_stay(const Room& room, const Outcome& read)
{
    // The stay shown is the last room's; under this room's number it would be taken for this room's guest.
    st_3->clear();
    sle_2->clear();
    dw_5->reset();
    refuse_unread_stay(read);
    m_unread_room = room;
    read_again_at_next_action(*sle_1, [this] { return read_unread_stay(); });
}

ReadAgain w_velmora_gl::read_unread_stay()
{
    if (!m_unread_room)
        return ReadAgain::read; // another room has been looked up since
    const QWidget* control = control_of_action();
    if (control && (control == sle_1 || sle_1->isAncestorOf(control)))
        return ReadAgain::failed; // the entry looks up the room itself at Return, or takes another number
    if (sle_1->text() != m_unread_room->typed) {
        m_unread_room.reset();
        return ReadAgain::read;
    }
    look_up_stay(*m_unread_room);
    if (m_unread_room)
        return ReadAgain::failed;
    // After a look-up that did not fail, in_iden is set if a stay was shown, and null if the room
    // has none to charge, for example because billing has stopped.
    return in_iden.is_null() ? ReadAgain::read : ReadAgain::shown;
}

void w_velmora_gl::show_stay(const Bill& stay, bool is_group)
{
    // The stay is recorded in m_bill, in_iden and house_code together, so that later checks and
    // the lines start from the same stay and room.
    m_bill = stay;
    in_iden = stay.number;
    house_code = stay.room_code;
    st_3->setText(is_group ? "团体记费" : "散客记费");
    sle_2->setText(in_iden.text());
    // The layout has to be set before the read, since a group and a single guest show different
    // columns.
    dw_5->set_layout(is_group ? "dw_jf_any_display" : "dw_jf_single_display");
    dw_5->retrieve({in_iden});
    dw_1->retrieve({in_iden, house_code});
    if (m_fees->tv_3->isVisible())
        m_fees->tv_3->setFocus();
    else
        m_fees->sle_3->setFocus();
}

// Adding a line

bool w_velmora_gl::refuse_at_room_entry(const QString& text)
{
    tell("提示：", text);
    sle_1->setFocus();
    return false;
}

bool w_velmora_gl::may_charge_from_list(FeePicker::Route route)
{
    const auto listed = is_listed_room("house_no", sle_1->text());
    if (!listed)
        return refuse_unread_stay(listed.error());
    const bool is_listed = *listed;
    // A number typed into the fee entry for an unlisted room ends here without a message. On the
    // other routes the messages about empty fields come first, and an unlisted room is refused at
    // the end.
    if (route == FeePicker::Route::entry && !is_listed)
        return false;
    if (sle_1->text().isEmpty())
        return refuse_at_room_entry("房号为空!");
    if (in_iden.is_null() || sle_2->text().isEmpty())
        return refuse_at_room_entry("入住号为空!");
    return is_listed;
}

bool w_velmora_gl::may_charge_from_tree()
{
    if (sle_1->text().isEmpty())
        return false;
    if (in_iden.is_null() || sle_2->text().isEmpty()) {
        tell("提示:", "没有入住号!");
        return false;
    }
    const auto listed = is_listed_room("code", house_code);
    if (!listed)
        return refuse_unread_stay(listed.error());
    if (!*listed)
        return false;
    // The room is asked about again, as it may have changed hands since the look-up. No stay
    // empties in_iden, exactly one replaces it, and with several the current number stands.
    const auto held_by = occupancy_of(sqlca(), house_code);
    if (!held_by)
        return refuse_unread_stay(held_by.error());
    const Row& stays = held_by->stays;
    if (stays.empty()) {
        in_iden = {};
        sle_2->clear();
        return refuse_at_room_entry("此房号没有入住!");
    }
    if (stays.size() == 1)
        in_iden = stays[0];
    return !in_iden.is_null();
}

// The commands

bool w_velmora_gl::lines_name_their_room()
{
    for (int row = dw_1->row_count(); row >= 1; --row) {
        if (!dw_1->dwf_check_num_null("in_iden", row, "入住编码") ||
            !dw_1->dwf_check_null("house_code", row, "入住房号"))
            return false;
    }
    return true;
}

void w_velmora_gl::save()
{
    if (in_iden.is_null()) {
        refuse_at_room_entry("入住号不能为空!请重新输入");
        return;
    }
    // Billing may have been stopped since the look-up. If that cannot be read, the lines stay on
    // the screen for another try; if it was stopped, they are discarded.
    const auto stopped = is_billing_stopped(sqlca(), m_bill.number);
    if (!stopped)
        return tell("提示", "保存失败");
    if (*stopped) {
        tell("提示：", "房号是" + sle_1->text() + "已经停止计费!");
        return wf_reset();
    }
    if (!accept_typed_quantity() || !dw_1->has_changes() || !lines_name_their_room())
        return;
    // The bill is locked before its lines are priced and stored. If either step fails, the
    // transaction is rolled back and the lines remain in the grid, since wf_reset() follows
    // success alone.
    if (!m_bill.lock(sqlca()) || !price_and_store(sqlca(), *dw_1, m_bill.number)) {
        sqlca().rollback();
        return tell("提示", "保存失败");
    }
    tell("提示", "保存成功");
    wf_reset();
}

void w_velmora_gl::check_out_room()
{
    if (sle_1->text().isEmpty())
        in_iden = {};
    if (in_iden.is_null())
        return tell("提示：", "请输入入住号!");
    if (!lines_are_ready())
        return;

    // The room number may have been edited, and the room may have changed hands, since the lines were looked up.
    const RowOutcome room =
        sqlca().select_row("select code from qovu_house where house_no = :number", {{"number", sle_1->text()}});
    if (room.failed()) {
        refuse_unread_stay(room);
        return;
    }
    // A failed read has already returned, so no value here means that no room has the typed
    // number; the code from the look-up then serves.
    const QString room_code = room ? room.value().text() : house_code;
    const auto held_by = occupancy_of(sqlca(), room_code);
    if (!held_by) {
        refuse_unread_stay(held_by.error());
        return;
    }
    const Row& stays = held_by->stays;
    if (stays.empty())
        return tell("提示：", "此房号没有入住!");
    // Lines are settled for the stay and room they were read for. If they belong to stay 500 and
    // the room is now held by 512, check-out is refused. With several stays, in_iden is compared
    // instead.
    if (room_code != m_bill.room_code || (stays.size() == 1 ? stays[0] : in_iden) != m_bill.number)
        return tell("提示：", "请输入入住号!");
    if (!check_out_lines(m_bill))
        return;
    // Runs the handlers of cb_2 before wf_reset() takes the lines away.
    cb_2->clicked();
    wf_reset();
}

// Leaves the stay form and the caption in st_3 standing; wf_reset() clears those two as well.
void w_velmora_gl::cancel()
{
    sle_1->clear();
    sle_2->clear();
    dw_1->reset();
    sle_1->setFocus();
}

void w_velmora_gl::wf_reset()
{
    st_3->clear();
    dw_5->reset();
    cancel();
}
