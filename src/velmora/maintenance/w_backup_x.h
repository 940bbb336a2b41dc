#pragma once

#include "basic/services/nvo_process.h"
#include "velmora/maintenance/backup_window.h"

#include <QTimer>

/// Has the outside utility dbbackup make a backup, and shows how that ended. Closing lets the utility finish.
class w_backup_x : public BackupWindow {
public:
    w_backup_x();

private:
    void start_utility();
    void look_at_utility();
    void finish(const QString& status);
    void show_running(bool running);

    Label* st_1 = add<Label>("st_1"); // the status line
    CheckBox* cbx_1 = add<CheckBox>("cbx_1", "不显示备份过程");

    nvo_process ue_process;
    QTimer m_watch;
};
