#pragma once

#include <QKeyEvent>

/// A pressed key. Both Enter keys are Qt::Key_Return.
struct Key {
    int code = 0;
    Qt::KeyboardModifiers modifiers;

    Key(Qt::Key key) : code(key) {} // NOLINT(google-explicit-constructor)
    explicit Key(const QKeyEvent& event)
        : code(event.key() == Qt::Key_Enter ? Qt::Key_Return : event.key()), modifiers(event.modifiers())
    {
    }

    /// Compares the key alone, whatever modifiers are held.
    bool operator==(Qt::Key key) const { return code == key; }
};

/// Presses and releases a key on whatever has the focus once the running handler has returned.
void post_key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
