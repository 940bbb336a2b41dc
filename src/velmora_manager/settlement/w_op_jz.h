#pragma once

#include "basic/controls/buttons.h"
#include "basic/controls/u_mydatawindow.h"
#include "basic/windows/w_center_small.h"

/// 收银员结算: lists the checkouts of the operator who is logged in, settles them and prints the list.
class w_op_jz : public w_center_small {
public:
    w_op_jz();

private:
    void list_checkouts();
    void settle();
    void enable_buttons(bool enabled);
    /// Puts the venue's name into the list's footer.
    void name_venue();

    std::optional<QString> unit_name; ///< the venue's name, once it was read

    Label* st_1 = add<Label>("st_1", "当前操作员：");
    Label* st_op_name = add<Label>("st_op_name");
    u_mydatawindow* dw_1 = add<u_mydatawindow>("dw_1", "dw_velmora_jz_op_js"); // the settlement list
    u_mybutton* cb_2 = add<u_mybutton>("cb_2", "&J 结款");
    u_mybutton* cb_1 = add<u_mybutton>("cb_1", "&C 关闭");
    u_mybutton* cb_3 = add<u_mybutton>("cb_3", "&P 打印"); // hidden: only the settlement prints
};
