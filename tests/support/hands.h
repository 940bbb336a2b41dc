#pragma once

#include <QWidget>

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

/// Ends the running test, or the steps in a modal window, with this failure.
[[noreturn]] void give_up(const QString& reason);
