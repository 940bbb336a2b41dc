#pragma once

#include "basic/controls/u_mydatawindow.h"
#include "platform/ui/controls.h"
#include "platform/ui/window.h"

/// The conditions of a filter, one to a row.
Layout dw_filter();
/// The column to sort by.
Layout dw_filter_sort();

/// The layout of the grid in the message object, as designed; empty without one.
Layout layout_of_given_grid();

/// Filters and sorts the rows of the grid that it is opened with, and stays open above it.
class w_filter : public Window {
public:
    w_filter();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place_shared_rows();
    void share_callers_rows();
    void add_condition();
    void use_enter();
    void confirm();
    void sort();

    Button* cb_3 = add<Button>("cb_3", "&Z 增加");
    Button* cb_4 = add<Button>("cb_4", "&D 删除");
    Button* cb_5 = add<Button>("cb_5", "&C 清除刷新");
    Grid* dw_1 = add<Grid>("dw_1", "dw_filter");                          ///< the conditions
    Grid* dw_2 = add<Grid>("dw_2");                                       ///< shares the caller's rows
    u_mydatawindow* dw_3 = add<u_mydatawindow>("dw_3", "dw_filter_sort"); ///< the sort column
    RadioButton* rb_1 = add<RadioButton>("rb_1", "递增");
    RadioButton* rb_2 = add<RadioButton>("rb_2", "递减");
    RadioButton* rb_3 = add<RadioButton>("rb_3", "不排序");
    CheckBox* cbx_1 = add<CheckBox>("cbx_1", "只排序");
    Button* cb_1 = add<Button>("cb_1", "&Q 确认");
    Button* cb_2 = add<Button>("cb_2", "&C 取消");
};
