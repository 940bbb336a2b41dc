#include "platform/ui/dialogs.h"

#include "platform/database/connection.h"
#include "platform/ui/actions.h"
#include "platform/ui/application.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace {

QStringList captions_of(MessageBox::Buttons buttons)
{
    switch (buttons) {
    case MessageBox::Buttons::ok_cancel:
        return {"确定", "取消"};
    case MessageBox::Buttons::yes_no:
        return {"是(&Y)", "否(&N)"};
    case MessageBox::Buttons::yes_no_cancel:
        return {"是(&Y)", "否(&N)", "取消"};
    default:
        return {"确定"};
    }
}

QWidget* dialog_parent()
{
    QWidget* active = QApplication::activeWindow();
    return active && active->isVisible() ? active : nullptr;
}

/// A box sizes itself to its text, and a short text beside a long title such as "提示信息1:" leaves the window
/// manager too little room for the title beside its buttons.
void make_room_for_title(QMessageBox& box)
{
    constexpr int title_bar_buttons = 120;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + title_bar_buttons;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

/// Presses a box's button at once when its letter is typed without Alt, as it is with Alt. Qt would first show the
/// button down for a tenth of a second, while the box stays open and takes the keys typed after the letter.
class ButtonLetters : public QObject {
public:
    explicit ButtonLetters(QMessageBox& box) : QObject(&box), m_box(box) { box.installEventFilter(this); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || receiver != &m_box)
            return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
            return false;
        for (QAbstractButton* button : m_box.buttons()) {
            const QKeySequence letter = button->shortcut();
            if (!letter.isEmpty() && letter[0].key() == key.key()) {
                button->click();
                return true;
            }
        }
        return false;
    }

private:
    QMessageBox& m_box;
};

/// A notice that the server is away is shown once in an action, and not at all in one that never asked the server
/// because it was found away before: the cashier has been told, and the action asked nothing more.
bool repeats_the_absent_server(const MessageBox& box)
{
    if (box.buttons != MessageBox::Buttons::ok || !box.text.contains(Connection::lost_server_text))
        return false;
    Connection::Absence& absence = Connection::absence_in_action();
    if (absence.told || (absence.refused && !absence.asked))
        return true;
    absence.told = true;
    return false;
}

} // namespace

bool run_dialog(QDialog& dialog)
{
    Application::end_wait_pointer();
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &dialog, [&] {
        if (application().is_ending())
            dialog.done(QDialog::Rejected);
    });
    watch.start(200);
    application().wait_until_shown_windows_drawn();
    bool accepted = false;
    dispatch([&] { accepted = dialog.exec() == QDialog::Accepted; });
    application().leave_if_ending();
    return accepted;
}

DialogAnswerer& dialog_answerer()
{
    static DialogAnswerer answerer;
    return answerer;
}

int show_box(const MessageBox& box)
{
    application().leave_if_ending();
    if (box.buttons == MessageBox::Buttons::ok && (is_reading_again() || repeats_the_absent_server(box)))
        return 1;
    if (dialog_answerer().box)
        return dialog_answerer().box(box);

    constexpr std::array icons{QMessageBox::Information, QMessageBox::Question, QMessageBox::Warning,
                               QMessageBox::Critical};
    QMessageBox dialog(icons.at(static_cast<std::size_t>(box.icon)), box.title, box.text, {}, dialog_parent());
    dialog.setTextFormat(Qt::PlainText);
    QList<QAbstractButton*> buttons;
    for (const QString& caption : captions_of(box.buttons)) {
        QPushButton* button = dialog.addButton(caption, QMessageBox::ActionRole); // one role keeps their order
        buttons << button;
        if (buttons.size() == box.default_button)
            dialog.setDefaultButton(button);
    }
    dialog.setEscapeButton(buttons.back());
    make_room_for_title(dialog);
    new ButtonLetters(dialog);
    run_dialog(dialog);
    const qsizetype pressed = buttons.indexOf(dialog.clickedButton());
    return static_cast<int>(pressed < 0 ? buttons.size() : pressed + 1);
}

void tell(const QString& title, const QString& text, MessageBox::Icon icon)
{
    show_box({title, text, icon});
}

bool ask(const QString& title, const QString& text, MessageBox::Icon icon)
{
    return show_box({title, text, icon, MessageBox::Buttons::yes_no}) == 1;
}

std::optional<QString> choose_path(const PathQuestion& question)
{
    if (dialog_answerer().path)
        return dialog_answerer().path(question);

    QFileDialog dialog(dialog_parent(), question.title, question.path, question.filter);
    dialog.setDefaultSuffix(question.default_suffix);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        static const QRegularExpression ending(R"(\*\.(\w+)\)$)");
        if (!question.default_suffix.isEmpty())
            dialog.setDefaultSuffix(ending.match(filter).captured(1));
    });
    if (question.kind == PathQuestion::Kind::file_to_save)
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    else
        dialog.setFileMode(question.kind == PathQuestion::Kind::folder ? QFileDialog::Directory
                                                                       : QFileDialog::ExistingFile);
    if (!run_dialog(dialog) || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
