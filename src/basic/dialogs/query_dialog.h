#pragma once

#include "basic/controls/buttons.h"
#include "basic/windows/w_center_small.h"
#include "platform/ui/arrange.h"
#include "platform/values/value.h"

/// A dialog that asks for the condition of a query and answers with one text in the message object.
/// Every close without a confirmation answers "*".
class QueryDialog : public w_center_small {
protected:
    static constexpr auto date_mask = "yyyy-mm-dd";

    QueryDialog();

    /// Frames `condition` under `caption`, above the buttons.
    void arrange(const QString& caption, Place condition, QWidget* ok_button);
    /// Closes with this answer.
    void answer(const QString& text);

    /// The server's date, or 1900-01-01 when it cannot be read.
    static DateTime server_date();
    /// The date as an answer gives it. Empty for null and for 1900-01-01, which stands for no date.
    static QString date_answer(const Value& date);

    u_myclosebutton* cb_close = add<u_myclosebutton>("cb_close", "&E 取消");

private:
    GroupBox* gb_1 = add<GroupBox>("gb_1");

    bool iblnpd = false; ///< an answer was confirmed
};
