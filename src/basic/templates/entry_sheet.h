#pragma once

#include "basic/controls/buttons.h"
#include "basic/controls/u_mydatawindow.h"
#include "basic/windows/w_center.h"

/// What the sheet templates share: five buttons, the focus on the first, and Esc to close without a question.
/// All buttons but the last wait for a descendant to give them their action.
class EntrySheet : public w_center {
protected:
    explicit EntrySheet(const QString& title);

    /// The buttons in one row, at the right.
    QLayout* button_row();
    /// `front`, lying over controls that are there for a descendant to raise().
    QLayout* covering(QWidget* front, const std::vector<QWidget*>& covered);

    u_myclosebutton* cb_close = add<u_myclosebutton>("cb_close");
    u_mybutton* cb_2 = add<u_mybutton>("cb_2", "&P 打印");
    u_mybutton* cb_3 = add<u_mybutton>("cb_3", "&S 保存");
    u_mybutton* cb_4 = add<u_mybutton>("cb_4", "&N 增加");
    u_mybutton* cb_5 = add<u_mybutton>("cb_5", "&C 取消");
};

/// Makes `grid` one for typing, once it is constructed: clicks neither sort nor select, and Enter moves on.
void set_up_for_typing(u_mydatawindow& grid);

/// Makes `grid` a source of rows, once it is constructed: hidden and retrieved.
void set_up_as_source(u_mydatawindow& grid);
