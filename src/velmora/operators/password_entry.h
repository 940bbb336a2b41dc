#pragma once

#include <QLineEdit>

// What the windows that take a new password share.

/// Hides what is typed and limits it to the length of a password.
void take_password(QLineEdit* edit);

bool is_blank(const QLineEdit* edit);

struct Outcome;
/// Says that an operator's account could not be read, so that his password could not be checked.
void report_unread_account(const Outcome& read);

/// Says what is wrong, empties `emptied` and puts the caret into `edit`. Always false.
bool refuse_entry(const QString& reason, QLineEdit* edit, std::initializer_list<QLineEdit*> emptied = {});

/// Whether the password is there and was typed alike twice; if not, refuses it. `repetition_name` is what the
/// window's message calls the second field.
[[nodiscard]] bool check_new_password(QLineEdit* password, QLineEdit* repetition, const QString& repetition_name);
