#pragma once

#include <QString>

#include <functional>
#include <optional>

class QDialog;

/// Runs a stock dialog; true for OK. It goes away with the window beneath it when the program halts or restarts.
bool run_dialog(QDialog& dialog);

struct MessageBox {
    enum class Icon { information, question, warning, stop };
    enum class Buttons { ok, ok_cancel, yes_no, yes_no_cancel };

    QString title;
    QString text;
    Icon icon = Icon::information;
    Buttons buttons = Buttons::ok;
    int default_button = 1;
};

/// Shows a box and answers which button was pressed, counted from 1. Esc is the last button.
int show_box(const MessageBox& box);
/// A notice with an OK button.
void tell(const QString& title, const QString& text, MessageBox::Icon icon = MessageBox::Icon::information);
/// A question with Yes, the default, and No. True for Yes.
bool ask(const QString& title, const QString& text, MessageBox::Icon icon = MessageBox::Icon::information);

struct PathQuestion {
    enum class Kind { file_to_open, file_to_save, folder };

    Kind kind = Kind::file_to_save;
    QString title;
    QString path;           ///< where the dialog starts
    QString filter;         ///< "PDF 文件 (*.pdf);;所有文件 (*)"
    QString default_suffix; ///< for a name typed without one; it follows the filter that the operator picks
};

/// The chosen file or folder; nothing when the operator cancels.
std::optional<QString> choose_path(const PathQuestion& question);

/// Whoever is set here answers in place of the operator, and no dialog is shown.
struct DialogAnswerer {
    std::function<int(const MessageBox&)> box;
    std::function<std::optional<QString>(const PathQuestion&)> path;
};
DialogAnswerer& dialog_answerer();
