#pragma once

#include "basic/controls/buttons.h"
#include "basic/controls/u_mydatawindow.h"
#include "basic/windows/w_center.h"

/// What the two code-table templates share: an entry row over the stored rows, a lookup list that shows while the
/// entry column `table_code` is current, and a column of buttons of which cancel, print and close have their action.
///
/// A descendant gives the three grids their layouts, and takes a code over from the lookup list if it wants that.
class CodeTableSheet : public w_center {
protected:
    enum class Buttons { left, right };

    explicit CodeTableSheet(Buttons side);

    /// The entry grid has another current cell.
    virtual void follow_column(const Cell& cell);
    /// Empties `table_code` in that row, and shows the lookup list.
    void start_lookup(int row);

    u_mydatawindow* dw_3 = add<u_mydatawindow>("dw_3"); // the lookup list, with a column `table_code`
    u_mybutton* cb_5 = add<u_mybutton>("cb_5", "&P 打印");
    u_myclosebutton* cb_4 = add<u_myclosebutton>("cb_4");
    u_mybutton* cb_3 = add<u_mybutton>("cb_3", "&S 保存");
    u_mybutton* cb_2 = add<u_mybutton>("cb_2", "&C 取消");
    u_mybutton* cb_1 = add<u_mybutton>("cb_1", "&D 增加");
    u_mydatawindow* dw_2 = add<u_mydatawindow>("dw_2"); // the stored rows
    u_mydatawindow* dw_1 = add<u_mydatawindow>("dw_1"); // the entry row
    GroupBox* gb_1 = add<GroupBox>("gb_1");

private:
    void arrange(Buttons side);
    void end_lookup();
    void cancel_entry();
    void print_list();
};

/// The code-table template with its buttons on the right. Adding and saving are a descendant's to write.
class w_basic_up_down_right : public CodeTableSheet {
public:
    w_basic_up_down_right() : CodeTableSheet(Buttons::right) {}
};
