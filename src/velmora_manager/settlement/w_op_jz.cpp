/*
 * Shows the open checkouts of the logged-in operator, settles them on request and prints what was
 * settled. settle() leaves the transaction to settle_takings(), then loads the returned rows,
 * prints them and reads the list again. The venue's name goes into the footer when the window
 * opens and once more before printing.
 */
#include "velmora_manager/settlement/w_op_jz.h"

#include "basic/globals.h"
#include "basic/services/venue.h"
#include "platform/ui/arrange.h"
#include "platform/ui/dialogs.h"
#include "velmora_manager/settlement/settlement.h"

#include <QScopeGuard>

namespace {

void report(const SettlementError& error)
{
    using enum SettlementError::Step;
    switch (error.step) {
    case nothing_to_settle:
        return tell("提示:", "此操作员没有收银!");
    case copy:
        return tell("提示信息:", "记录入住客人夜总会结算表信息失败!" + error.error_text);
    case total:
    case commit:
        return tell("提示信息:", "记录操作员结算表信息失败!" + error.error_text);
    case clear:
        return tell("提示信息:", "清客人结帐表费用信息失败!" + error.error_text);
    }
}

} // namespace

w_op_jz::w_op_jz()
{
    setWindowTitle("收银员结算");
    set_kind(Kind::sheet);
    set_size(3500, 2000);
    setLayout(down({across({st_1, st_op_name, gap()}), grow(dw_1), across({gap(), cb_2, cb_1})}));
    cb_3->hide();

    dw_1->pre_open_set_intial += [this] {
        dw_1->lng_select = u_mydatawindow::Selection::none;
        dw_1->enter_tab = true;
    };
    dw_1->constructor += [this] {
        dw_1->dwf_cancel_fk();
        u_mydatawindow::dwf_redtext(*dw_1);
        list_checkouts();
    };
    open += [this] { name_venue(); };
    mark_cancelling(*cb_1);
    cb_1->clicked += [this] { close(); };
    cb_2->clicked += [this] { settle(); };
    cb_3->clicked += [this] { dw_1->print(); };
}

void w_op_jz::list_checkouts()
{
    st_op_name->setText(globals().gtrusername);
    dw_1->retrieve({globals().gstruserid});
}

void w_op_jz::settle()
{
    enable_buttons(false);
    // This runs on every way out of settle(), after the messages too, so neither button works
    // while a message is open. Enabling comes first because a disabled button cannot take the
    // focus.
    const auto idle_again = qScopeGuard([this] {
        enable_buttons(true);
        cb_2->setFocus();
    });

    // The list on the screen may be stale, or that of the operator before a handover: the database decides.
    const auto settlement = settle_takings(sqlca(), globals().gstruserid);
    if (settlement) {
        // These are the rows that the transaction moved, so they must be printed before the list
        // is read again: a new read no longer finds them.
        dw_1->load(settlement->checkouts);
        name_venue();
        cb_3->clicked();
        tell("提示", "操作员结算成功!");
    } else {
        report(settlement.error());
    }
    // A new read takes settled rows off the screen, or stale ones if nothing was left to settle.
    // After other failures the list stays as it was.
    if (settlement || settlement.error().step == SettlementError::Step::nothing_to_settle)
        list_checkouts();
}

void w_op_jz::name_venue()
{
    dw_1->object("t_unit_name").text = venue_name(unit_name, sqlca()) + "夜总会";
}

void w_op_jz::enable_buttons(bool enabled)
{
    cb_1->setEnabled(enabled);
    cb_2->setEnabled(enabled);
}
