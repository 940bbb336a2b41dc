#pragma once

#include <QString>

/// Operator passwords, which are stored as salted Argon2id hashes.
class Password {
public:
    /// What to store for `password`: at most 127 ASCII characters, different at each call.
    /// Throws std::runtime_error when the machine lacks the memory for it.
    static QString hash(const QString& password);

    /// Whether `typed` is the password behind `stored`. Other modules of the suite store passwords as they are;
    /// such a value is compared with `typed` in constant time.
    [[nodiscard]] static bool verify(const QString& typed, const QString& stored);
};
