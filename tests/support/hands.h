#pragma once

#include <QApplication>
#include <QDialog>

#include <functional>

// Keys and clicks as the window system delivers them: they go to a window, and Qt finds the control.

/// Runs posted work, and hands the focus on when the window that had it is gone.
void let_events_run();
/// Gives the focus to the top-level window of `widget`, unless a modal window stands in front.
void activate(QWidget& widget);

enum class Clicks { one, two };
/// Clicks at a point of `widget`. Throws when that point is hidden or covered.
void click_at(QWidget& widget, QPoint point, Clicks clicks = Clicks::one, Qt::KeyboardModifiers modifiers = {});
void press_key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void type_text(const QString& text);

/// Runs `steps` from inside the event loop of the next modal dialog that shows, such as one of the system's, other
/// than `other_than`. A dialog that is shown again counts once it is shown again.
void when_dialog_shows(std::function<void(QDialog&)> steps,
                       const QWidget* other_than = QApplication::activeModalWidget());

/// Ends the running test, or the steps in a modal window, with this failure.
[[noreturn]] void give_up(const QString& reason);
