#include "velmora/maintenance/w_backup_sqlserver2000.h"

#include "basic/globals.h"
#include "platform/database/backup.h"
#include "platform/ui/dialogs.h"

w_backup_sqlserver2000::w_backup_sqlserver2000()
{
    set_kind(Kind::separate);
    cb_3->setText("&C 关闭");
    arrange({st_2, path_row(), gap()});
    offer_backup_path();
    cb_2->clicked += [this] { back_up(); };
}

void w_backup_sqlserver2000::back_up()
{
    if (sle_1->text().isEmpty())
        return sle_1->setFocus();
    cb_2->setEnabled(false);
    Application::show_wait_pointer();
    if (!back_up_database(sqlca().address(), sle_1->text()))
        return tell("提示", "备份失败!");
    cb_2->setEnabled(true);
    tell("提示", "备份成功!");
}
