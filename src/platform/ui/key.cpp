/*
 * Delivers a made-up key press and release through a zero timer, looking up the focus anew for
 * each of the two.
 */
#include "platform/ui/key.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

void post_key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTimer::singleShot(0, qApp, [=] {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, modifiers);
            if (QWidget* focused = QApplication::focusWidget())
                QApplication::sendEvent(focused, &event);
        }
    });
}
