#pragma once

#include "basic/controls/buttons.h"
#include "basic/controls/u_mydatawindow.h"
#include "basic/windows/w_center.h"

/// Lists the work log of one operator or of all, and deletes the listed rows.
class LogViewer : public w_center {
protected:
    explicit LogViewer(const QString& layout_name);

    Event<> deleterefused{this, "deleterefused"}; ///< the database refused to delete a listed row

    u_mydatawindow* dw_1; // the log
    u_mybutton* cb_3 = add<u_mybutton>("cb_3", "&C 清除数据");

private:
    void query();
    void clear_listed_rows();
    void delete_listed_rows();

    u_mybutton* cb_1 = add<u_mybutton>("cb_1", "&S 查询");
    u_myclosebutton* cb_2 = add<u_myclosebutton>("cb_2");
    GroupBox* gb_1 = add<GroupBox>("gb_1");
};

/// The rows of a viewer's layout: the times, the operator, and the two columns in which the writer of the log names
/// its module and its computer. The argument is a `like` pattern for the operator, with "!" as its escape.
Layout work_log_rows(const QString& module_column, const QString& computer_column);
/// The list columns that every viewer shows: row number, times and operator.
std::vector<Layout::ListColumn> work_log_columns();
