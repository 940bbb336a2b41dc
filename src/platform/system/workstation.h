#pragma once

#include <QLockFile>
#include <QString>

QString computer_name();

/// Tells whether this is the only copy of the program that this user runs in the working folder, and keeps it so
/// while the object lives. A copy that crashed does not count.
class SingleInstance {
public:
    SingleInstance();

    bool is_first() const { return m_is_first; }

private:
    QLockFile m_lock;
    bool m_is_first;
};
