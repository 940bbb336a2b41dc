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
    std::optional<QString> answer(const PathQuestion& question);
    void watch_modal_windows();
    void turn_away(QWidget& modal);

    QTimer m_watch;
    std::vector<QPointer<QWidget>> m_visited;
    QPointer<QWidget> m_stranger; ///< a modal window that nobody announced; it may yet close by itself
    QDeadlineTimer m_patience;
};
