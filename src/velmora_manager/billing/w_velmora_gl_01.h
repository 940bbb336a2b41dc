#pragma once

#include "basic/controls/buttons.h"
#include "basic/windows/w_center.h"
#include "velmora_manager/billing/checkout.h"
#include "velmora_manager/billing/fee_picker.h"

/// The billing console: opens a bill or calls one up, adds and waives lines, saves, checks out and prints.
class w_velmora_gl_01 : public w_center {
public:
    w_velmora_gl_01();

private:
    void arrange();
    void set_up_number_entry();
    void set_up_lines();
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
    void delete_current_line();
    bool accept_typed_quantity();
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
    u_mydatawindow* dw_print = add<u_mydatawindow>("dw_print", "dw_velmora_jz_print");
    u_mybutton* cb_1 = add<u_mybutton>("cb_1", "&S 保存");
    FeePicker* m_fees = add<FeePicker>("fees");
    u_singleedit* sle_2 = add<u_singleedit>("sle_2");             ///< the bill number
    u_myclosebutton* cb_close = add<u_myclosebutton>("cb_close"); ///< hidden; Esc presses it
    u_mybutton* cb_3 = add<u_mybutton>("cb_3", "&S 结帐");
    u_mybutton* cb_4 = add<u_mybutton>("cb_4", "&D 增加"); ///< hidden; lines come from the fee picker
    u_mybutton* cb_5 = add<u_mybutton>("cb_5", "&C 取消");
    u_mybutton* cb_2 = add<u_mybutton>("cb_2", "&P 打印");                ///< hidden; the checkout presses it
    u_mydatawindow* dw_1 = add<u_mydatawindow>("dw_1", "dw_velmora_fyk"); ///< the bill's lines
    GroupBox* gb_1 = add<GroupBox>("gb_1");
    Label* st_1 = add<Label>("st_1", "编号：");

    std::int64_t in_iden = 0; ///< the bill that was called up last
    Value d_date;             ///< the server's time when the console opened; every added line carries it
    bool new_flag = false;    ///< the number shown is only offered, and no line of it is stored yet
    bool d_yn = false;        ///< a line was deleted since the last save
    Checkout m_last_checkout;
};
