#pragma once

#include "basic/controls/u_mydatawindow.h"
#include "basic/dialogs/query_dialog.h"

/// Asks for a range of days, and answers its start followed at once by its end, each as "yyyy-mm-dd".
class w_shijian : public QueryDialog {
public:
    w_shijian();

private:
    void confirm();

    u_mydatawindow* dw_1 = add<u_mydatawindow>("dw_1", "dw_shijian_out"); // the two dates
    u_mybutton* cb_2 = add<u_mybutton>("cb_2", "&O 确定");
};

Layout dw_shijian_out();
