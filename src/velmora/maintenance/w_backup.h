#pragma once

#include "velmora/maintenance/backup_window.h"

/// Backs the database up into a chosen folder, and then truncates its log.
class w_backup : public BackupWindow {
public:
    w_backup();

private:
    void choose_folder();
    void back_up();

    QString is_dir; ///< the folder last chosen; the path field only shows it
};
