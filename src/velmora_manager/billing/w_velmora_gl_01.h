#pragma once

#include "velmora_manager/billing/console_window.h"

/// The billing console: opens a bill or calls one up, adds and waives lines, saves, checks out and prints.
class w_velmora_gl_01 : public ConsoleWindow {
public:
    w_velmora_gl_01();

private:
    void arrange();
    void set_up_number_entry();
    void start();

    std::int64_t typed_number() const;
    void set_new_bill_mode(bool is_new);
    void open_or_give_up_bill();
    void use_key_of_number_entry(Key pressed);
    void call_up_bill();
    void refresh_open_bills();
    void show_open_bills();
    void place_open_bills();

    void add_picked_fee(FeePicker::Route route);
    bool refuse_while_changed();
    bool may_discard_changes();

    void save();
    bool bill_is_ready();
    void check_out_bill();
    void cancel();
    /// Empties the bill on the screen.
    void wf_reset();

    Button* cb_7 = add<Button>("cb_7", "&E 关闭");
    Grid* dw_2 = add<Grid>("dw_2", "dw_sl_fyk_out_dj"); ///< the operator's open bills, hanging below the number
    Button* cb_6 = add<Button>("cb_6");                 ///< opens a new bill, or gives it up
    u_singleedit* sle_2 = add<u_singleedit>("sle_2");   ///< the bill number
    Label* st_1 = add<Label>("st_1", "编号：");

    std::int64_t in_iden = 0; ///< the bill that was called up last
    bool new_flag = false;    ///< the number shown is only offered, and no line of it is stored yet
    bool d_yn = false;        ///< a line was deleted since the last save
};
