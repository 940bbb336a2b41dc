#pragma once

#include "basic/controls/buttons.h"
#include "basic/controls/edits.h"
#include "platform/ui/window.h"

/// Two date fields whose range goes back in entries 1 and 2 of the message object's `ia_parameter`, with true in
/// entry 3. A descendant fills the fields in its `open`.
class DateRangeDialog : public Window {
protected:
    /// The range runs from the start of its first day to `end_time` on its last.
    DateRangeDialog(const char* cancel_button_name, QTime end_time);

    Event<> confirmed{this, "confirmed"}; ///< a valid range was handed back, and the dialog is about to close

    u_editmask* em_date1 = add<u_editmask>("em_date1", "yyyy-mm-dd"); // the begin
    u_editmask* em_date2 = add<u_editmask>("em_date2", "yyyy-mm-dd"); // the end

private:
    void confirm(QTime end_time);

    u_mybutton* cb_ok = add<u_mybutton>("cb_ok", "&O 确定");
    u_myclosebutton* m_cancel;
    Label* st_1 = add<Label>("st_1", "－");
    GroupBox* gb_1 = add<GroupBox>("gb_1", "请输入日期：");
};
