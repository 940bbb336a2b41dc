#pragma once

#include "platform/ui/dialogs.h"
#include "platform/ui/window.h"

#include <QDeadlineTimer>
#include <QTimer>

#include <deque>

/// Answers boxes, file dialogs and modal windows as a test has announced them. It fails the test on any other,
/// and at its end on those that never came.
class DialogScript {
public:
    struct Box {
        QString title;
        QString text;
        int answer = 1;
        /// When set, the box is shown for real and closed by this key, so that the focus goes to it and comes back
        /// as it does for the operator. The answer is then the button that the key pressed.
        std::optional<Qt::Key> closing_key;
    };
    struct Visit {
        QString window;
        std::function<void()> steps;
    };

    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    std::deque<Box> boxes;
    std::deque<std::optional<QString>> paths;
    std::deque<Visit> visits;

private:
    int answer(const MessageBox& box);
    static int show_for_real(const MessageBox& box, Qt::Key closing_key);
    std::optional<QString> answer(const PathQuestion& question);
    void watch_modal_windows();
    void turn_away(QWidget& modal);

    QTimer m_watch;
    std::vector<QPointer<QWidget>> m_visited;
    QPointer<QWidget> m_stranger; ///< a modal window that nobody announced; it may yet close by itself
    QDeadlineTimer m_patience;
};
