#pragma once

#include "basic/controls/buttons.h"
#include "basic/controls/edits.h"
#include "basic/windows/w_center_small.h"
#include "platform/ui/arrange.h"

/// What the three backup windows share: a path, and the buttons that choose it, start and close.
class BackupWindow : public w_center_small {
protected:
    BackupWindow();

    /// Lays the window out, with `contents` inside the group box.
    void arrange(const std::vector<Place>& contents);
    /// The path field with its button.
    QLayout* path_row();

    /// Offers the remembered path on opening, and lets cb_1 point it at "backup" in a chosen folder.
    void offer_backup_path();
    /// Keeps the field's text for the next opening, or tells that it cannot.
    void remember_backup_path();

    GroupBox* gb_1 = add<GroupBox>("gb_1", "备份路径及文件名称：");
    u_singleedit* sle_1 = add<u_singleedit>("sle_1"); // the path
    u_mybutton* cb_1 = add<u_mybutton>("cb_1", "选择路径..");
    u_mybutton* cb_2 = add<u_mybutton>("cb_2", "开始备份");
    u_myclosebutton* cb_3 = add<u_myclosebutton>("cb_3");
};
