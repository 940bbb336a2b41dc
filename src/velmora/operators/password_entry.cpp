/*
 * Holds the checks and messages shared by the windows in which a password is typed. The checks go
 * through refuse_entry(), whose constant false lets a caller report and refuse in one return
 * statement.
 */
#include "velmora/operators/password_entry.h"

#include "platform/database/outcome.h"
#include "platform/ui/dialogs.h"

void take_password(QLineEdit* edit)
{
    constexpr int longest_password = 10;
    edit->setEchoMode(QLineEdit::Password);
    edit->setMaxLength(longest_password);
}

bool is_blank(const QLineEdit* edit)
{
    // True for an empty field as well, where both numbers are 0. A password such as "a b" has one
    // blank in three characters and passes.
    return edit->text().count(' ') == edit->text().size();
}

void report_unread_account(const Outcome& read)
{
    tell("提示", "提取操作员数据失败,可能的原因是:\r\n" + read.error_text);
}

bool refuse_entry(const QString& reason, QLineEdit* edit, std::initializer_list<QLineEdit*> emptied)
{
    tell("提示", reason);
    for (QLineEdit* wrong : emptied)
        wrong->clear();
    edit->setFocus();
    return false;
}

bool check_new_password(QLineEdit* password, QLineEdit* repetition, const QString& repetition_name)
{
    if (is_blank(password))
        return refuse_entry(R"(请输入"新操作员口令"!)", password);
    if (is_blank(repetition))
        return refuse_entry(QString(R"(请输入"%1"!)").arg(repetition_name), repetition);
    // Compared exactly, letter case and blanks included. Both fields are emptied, since it is
    // unknown which one holds the slip.
    if (password->text() != repetition->text())
        return refuse_entry(R"("新操作员口令"与"操作员口令确认"不匹配,请重新输入!)", password, {password, repetition});
    return true;
}
