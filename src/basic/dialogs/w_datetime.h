#pragma once

#include "basic/controls/buttons.h"
#include "basic/controls/edits.h"
#include "platform/ui/window.h"

/// Asks for the date range of a report. Entries 1 and 2 of the message object's `ia_parameter` bring the offered
/// begin and end, and take back the chosen ones widened to whole days. A cancellation leaves the text "*".
class w_datetime : public Window {
public:
    w_datetime();

private:
    void confirm();

    u_editmask* em_date1 = add<u_editmask>("em_date1", "yyyy-mm-dd"); // the begin
    u_editmask* em_date2 = add<u_editmask>("em_date2", "yyyy-mm-dd"); // the end
    u_mybutton* cb_ok = add<u_mybutton>("cb_ok", "&O 确定");
    u_mybutton* cb_close = add<u_mybutton>("cb_close", "&E 退出");
    Label* st_1 = add<Label>("st_1", "－");
    GroupBox* gb_1 = add<GroupBox>("gb_1", "请输入日期：");

    bool iblnpd = false; ///< a valid range was confirmed
};
