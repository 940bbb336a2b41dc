#include "velmora/maintenance/backup_window.h"

#include "platform/system/settings_file.h"
#include "platform/ui/dialogs.h"

namespace {

constexpr auto path_file = "backup_path.ini";
constexpr QLatin1String path_prefix("path=");

QString remembered_path()
{
    const QString line = read_lines(path_file).value_or(QStringList()).value(0);
    // A line without the prefix counts from its fifth character.
    return line.mid(line.indexOf(path_prefix) + path_prefix.size());
}

} // namespace

BackupWindow::BackupWindow()
{
    setWindowTitle("备份数据库");
    set_size(2100, 560);
}

void BackupWindow::arrange(const std::vector<Place>& contents)
{
    setLayout(down({grow(holding(gb_1, down(contents))), across({gap(), cb_2, cb_3})}));
}

QLayout* BackupWindow::path_row()
{
    return across({grow(sle_1), cb_1});
}

void BackupWindow::offer_backup_path()
{
    open += [this] { sle_1->setText(remembered_path()); };
    cb_1->clicked += [this] {
        if (const auto folder = choose_path({PathQuestion::Kind::folder, "选择保存数据库文件路径"}))
            sle_1->setText(QDir::toNativeSeparators(QDir(*folder).filePath("backup")));
    };
}

void BackupWindow::remember_backup_path()
{
    if (!write_lines(path_file, {path_prefix + sle_1->text()}))
        tell("提示", not_written(path_file) + ",本次的备份路径未能记住!");
}
