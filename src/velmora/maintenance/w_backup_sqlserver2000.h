#pragma once

#include "velmora/maintenance/backup_window.h"

/// Backs the whole database up into one file.
class w_backup_sqlserver2000 : public BackupWindow {
public:
    w_backup_sqlserver2000();

private:
    void back_up();

    Label* st_2 = add<Label>("st_2", "请输入备份文件名称(服务器上的路径)");
};
