#pragma once

#include "basic/controls/edits.h"
#include "basic/dialogs/query_dialog.h"

/// Asks for an operator's code, and answers it exactly as typed.
class w_2_2_xgman_find : public QueryDialog {
public:
    w_2_2_xgman_find();

private:
    void confirm();

    Label* st_1 = add<Label>("st_1", "操作员代码：");
    u_singleedit* sle_1 = add<u_singleedit>("sle_1"); // the code
    u_mybutton* cb_1 = add<u_mybutton>("cb_1", "&O 确定");
};
