#pragma once

#include "basic/controls/buttons.h"
#include "basic/controls/u_mydatawindow.h"
#include "basic/windows/w_center.h"

/// What the settlement reports share: the frame, the buttons and the question for a range of days.
class ReportWindow : public w_center {
protected:
    ReportWindow(const QString& title, const QString& layout_name);

    /// The first and the last instant of the chosen days.
    struct Range {
        DateTime begin;
        DateTime end;
    };
    /// Offers the server's today. Nothing when the operator cancels.
    static std::optional<Range> ask_for_range();

    u_mydatawindow* dw_1;                   // the report
    GroupBox* gb_1 = add<GroupBox>("gb_1"); // its frame
    u_mybutton* cb_2 = add<u_mybutton>("cb_2", "&R 提取数据");
    u_mybutton* cb_3 = add<u_mybutton>("cb_3", "&P 打印");
    u_myclosebutton* cb_1 = add<u_myclosebutton>("cb_1");
};
