#pragma once

#include "basic/controls/buttons.h"
#include "basic/controls/edits.h"
#include "basic/controls/u_mydatawindow.h"
#include "basic/printing/n_print_tool.h"
#include "basic/windows/w_center.h"

/// 结帐单据补打: shows each checkout of a bill and prints it again, until its cashier has settled. It only reads.
class w_jz_dj_bd : public w_center {
public:
    w_jz_dj_bd();

private:
    void arrange();
    void offer_bills();
    void list_bills();
    void follow_bill_number();
    void show_bill();
    void show_checkout(int row);
    void narrow_checkouts();
    void complete_image();

    Decimal in_iden;                   ///< the chosen bill
    std::optional<QString> unit_name1; ///< the venue's name, once it was read

    Button* cb_3 = add<Button>("cb_3", "&P 打印");
    u_mydatawindow* dw_4 = add<u_mydatawindow>("dw_4", "dw_sl_fyk_out_dj_01"); // drops down from sle_2
    u_singleedit* sle_2 = add<u_singleedit>("sle_2");                          // bill number
    Label* st_3 = add<Label>("st_3", "编号：");
    n_print_tool* uo_1 = add<n_print_tool>("uo_1");
    u_myclosebutton* cb_2 = add<u_myclosebutton>("cb_2");
    u_singleedit* sle_1 = add<u_singleedit>("sle_1");                              // checkout number, typed blind
    u_mydatawindow* dw_1 = add<u_mydatawindow>("dw_1", "dw_jz_dj_bd_list");        // the bill's checkouts
    u_mydatawindow* dw_3 = add<u_mydatawindow>("dw_3", "dw_velmora_jz_print_bak"); // the print image
};
