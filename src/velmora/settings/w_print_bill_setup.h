#pragma once

#include "basic/controls/buttons.h"
#include "basic/controls/u_mydatawindow.h"
#include "basic/windows/w_center.h"

/// The kinds of bill, as one drop-down.
Layout dw_print_billname_list();
/// The format of one kind of bill. Takes its name.
Layout dw_gs_setup();

/// Decides for each kind of bill which layout prints it and in what format, beside a preview.
class w_print_bill_setup : public w_center {
public:
    w_print_bill_setup();

private:
    void offer_to_save();
    void show_bill(const QString& bill_name);
    bool add_format(const QString& bill_name);
    void preview(int empty_rows);
    void preview_edited_format();

    u_mydatawindow* dw_1 = add<u_mydatawindow>("dw_1", "dw_print_billname_list"); ///< the kind of bill
    u_mydatawindow* dw_3 = add<u_mydatawindow>("dw_3");                           ///< the preview
    u_mydatawindow* dw_2 = add<u_mydatawindow>("dw_2", "dw_gs_setup");            ///< the format
    Label* st_1 = add<Label>("st_1", "须打印的格式表列：");
    u_myclosebutton* cb_2 = add<u_myclosebutton>("cb_2");
    u_mybutton* cb_3 = add<u_mybutton>("cb_3", "&S 保存");
};
