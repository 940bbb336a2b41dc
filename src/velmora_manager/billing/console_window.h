#pragma once

#include "basic/controls/buttons.h"
#include "basic/windows/w_center.h"
#include "velmora_manager/billing/checkout.h"
#include "velmora_manager/billing/fee_picker.h"

/// What the billing console and the room-posting console share: the fee picker, the lines, and the buttons below them.
class ConsoleWindow : public w_center {
protected:
    explicit ConsoleWindow(const QString& lines_layout);

    /// The fee picker beside the lines, with `close_button` last in the row of buttons. Where the screen is too narrow
    /// for both, the fee list gives way, and the lines keep their width.
    QLayout* work_area(QWidget* close_button);
    /// Turns an entry green while it has the focus.
    static void highlight_focus(LineEdit* entry);
    /// Shows a list below its entry, in front of all else and no taller than its rows.
    static void hang_below(const QWidget& entry, Grid& list, int width);

    static void report(const BillingError& error);
    /// Adds what the picker names to `bill`, and goes to the new line's quantity.
    void charge(const Bill& bill, FeePicker::Route route);
    /// Moves the quantity being typed into its line; or says that it is refused, also one whose amount would not
    /// fit its column or would make the bill's totals too large for its checkout.
    bool accept_typed_quantity();
    /// Whether there are lines and all of them are saved at the prices shown; otherwise says why not.
    bool lines_are_ready();
    /// Checks out the lines shown, and keeps the checkout for the print button. A failure is shown; where the stored
    /// lines are no longer those shown, they are shown instead.
    bool check_out_lines(const Bill& bill);

    u_mydatawindow* dw_print = add<u_mydatawindow>("dw_print", "dw_velmora_jz_print");
    u_mybutton* cb_1 = add<u_mybutton>("cb_1", "&S 保存");
    FeePicker* m_fees = add<FeePicker>("fees");
    u_myclosebutton* cb_close = add<u_myclosebutton>("cb_close"); ///< Esc presses it
    u_mybutton* cb_3 = add<u_mybutton>("cb_3", "&S 结帐");
    u_mybutton* cb_4 = add<u_mybutton>("cb_4", "&D 增加"); ///< hidden; lines come from the fee picker
    u_mybutton* cb_5 = add<u_mybutton>("cb_5", "&C 取消");
    u_mybutton* cb_2 = add<u_mybutton>("cb_2", "&P 打印"); ///< hidden; the checkout presses it
    u_mydatawindow* dw_1;                                  ///< the lines
    GroupBox* gb_1 = add<GroupBox>("gb_1");

    Event<> line_deleted{this, "line_deleted"};

private:
    /// Refuses a quantity or a waiver that the bill cannot take; a waiver is told at once.
    bool refuses_change(const Cell& cell);
    bool makes_totals_too_large(const Cell& cell, const Value& value) const;
    /// Whether `d_date` is known; one that could not be read at the opening is read now. If not, says so.
    bool knows_opening_time();

    Value d_date; ///< the server's time when the console opened; every added line carries it
    Checkout m_last_checkout;
};
