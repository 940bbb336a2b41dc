#pragma once

#include "basic/controls/edits.h"
#include "basic/dialogs/query_dialog.h"

/// Asks for one day, and answers it as "yyyy-mm-dd".
class w_shijian_dan : public QueryDialog {
public:
    w_shijian_dan();

private:
    void confirm();

    Label* st_1 = add<Label>("st_1", "查询日期：");
    u_editmask* em_1 = add<u_editmask>("em_1", date_mask); // the day
    u_mybutton* cb_2 = add<u_mybutton>("cb_2", "&O 确定");
};
