#pragma once

#include "basic/controls/buttons.h"
#include "basic/controls/u_mydatawindow.h"
#include "basic/windows/w_center.h"

/// The units of measure of all modules, edited in one list and saved together.
class w_jl_unit : public w_center {
public:
    w_jl_unit();

private:
    void arrange();
    void add_unit();
    void delete_unit(const Hit& hit);
    void save_units();
    void cancel_edits();

    Button* cb_1 = add<Button>("cb_1", "&E 关闭"); // asks before edits are lost
    Label* st_1 = add<Label>("st_1", "已投入使用的计量单位请不要删除，修改!否则后果自负!");
    u_myclosebutton* cb_close = add<u_myclosebutton>("cb_close"); // hidden; pressed by Esc
    u_mybutton* cb_2 = add<u_mybutton>("cb_2", "&P 打印");
    u_mybutton* cb_3 = add<u_mybutton>("cb_3", "&S 保存");
    u_mybutton* cb_4 = add<u_mybutton>("cb_4", "&N 增加");
    u_mybutton* cb_5 = add<u_mybutton>("cb_5", "&C 取消");
    u_mydatawindow* dw_1 = add<u_mydatawindow>("dw_1", "dw_unit"); // the units
    GroupBox* gb_1 = add<GroupBox>("gb_1");

    bool d_yn = false; ///< a row was deleted since the last retrieval or save
};
