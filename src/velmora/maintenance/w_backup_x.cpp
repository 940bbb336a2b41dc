#include "velmora/maintenance/w_backup_x.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/windows.h"
#include "velmora/maintenance/backup_account.h"

namespace {

/// In a command line, three quotes stand for one that belongs to the argument.
QString as_one_argument(QString text)
{
    return u'"' + text.replace(u'"', R"(""")") + u'"';
}

/// Holds the password, so it is never shown or logged.
QString command_line(const QString& path)
{
    const BackupAccount account = read_backup_account();
    const QString never_an_option = path.startsWith(u'-') ? QString("./" + path) : path;
    return "dbbackup -c " + as_one_argument("UID=" + account.user + ";PWD=" + account.password) + " -y " +
           as_one_argument(never_an_option);
}

QString status_for(int exit_code)
{
    switch (exit_code) {
    case 0:
        return "备份成功!";
    case 1:
        return "备份失败，请重新登陆后再试!";
    case 9:
        return "备份失败，可能存在如下原因: \r\n1.数据库未启动 \r\n2.用户名或密码错误 \r\n3.磁盘空间不够";
    default:
        return QString("备份失败，备份程序的返回码为 %1").arg(exit_code);
    }
}

} // namespace

w_backup_x::w_backup_x()
{
    st_1->setAlignment(Qt::AlignTop);
    st_1->setMinimumHeight(5 * st_1->fontMetrics().lineSpacing());
    cbx_1->setChecked(true);
    arrange({path_row(), cbx_1, grow(st_1)});
    set_tab_order({sle_1, cb_1, cbx_1, cb_2, cb_3});
    offer_backup_path();

    m_watch.callOnTimeout([this] { dispatch([this] { look_at_utility(); }); });
    closing += [this] { m_watch.stop(); };
    cb_2->clicked += [this] { start_utility(); };
    cb_3->clicked += [] {
        if (Window* other = find_window("w_backup"))
            other->close();
    };
}

void w_backup_x::start_utility()
{
    if (sle_1->text().isEmpty())
        return tell("提示", "请给出备份路径!");
    if (!ue_process.uf_createprocess(command_line(sle_1->text()), !cbx_1->isChecked()))
        return finish("备份失败，无法启动备份程序 dbbackup!");
    st_1->setText("正在备份，请稍候...");
    show_running(true);
    m_watch.start(ue_process.il_interval);
}

void w_backup_x::look_at_utility()
{
    const int exit_code = ue_process.getexitcodeprocess(ue_process.il_processid).value_or(nvo_process::still_active);
    if (exit_code != nvo_process::still_active)
        finish(status_for(exit_code));
}

void w_backup_x::finish(const QString& status)
{
    m_watch.stop();
    st_1->setText(status);
    show_running(false);
    remember_backup_path();
}

void w_backup_x::show_running(bool running)
{
    cb_1->setEnabled(!running);
    cb_2->setEnabled(!running);
    setCursor(running ? Qt::WaitCursor : Qt::ArrowCursor);
}
