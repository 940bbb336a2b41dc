#include "velmora/maintenance/w_backup.h"

#include "basic/globals.h"
#include "platform/database/backup.h"
#include "platform/ui/dialogs.h"

namespace {

bool back_up_into(const QString& folder)
{
    const DatabaseAddress& address = sqlca().address();
    if (folder.isEmpty() || !back_up_database(address, QDir(folder).filePath(address.database + ".backup")))
        return false;
    // The backup is good even where the account may not order a checkpoint.
    static_cast<void>(checkpoint(sqlca()));
    return true;
}

} // namespace

w_backup::w_backup()
{
    sle_1->setReadOnly(true);
    arrange({path_row()});
    cb_1->clicked += [this] { choose_folder(); };
    cb_2->clicked += [this] { back_up(); };
}

void w_backup::choose_folder()
{
    if (const auto folder = choose_path({PathQuestion::Kind::folder, "请选择备份路径"})) {
        is_dir = *folder;
        sle_1->setText(is_dir);
    }
}

void w_backup::back_up()
{
    cb_2->setEnabled(false);
    Application::show_wait_pointer();
    tell("提示信息", back_up_into(is_dir) ? "备份完成！" : "备份失败!");
    cb_2->setEnabled(true);
}
