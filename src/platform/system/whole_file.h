#pragma once

#include <QByteArray>
#include <QString>

/// Who may read a file. One that holds a password is for its owner only.
enum class FileAccess { usual, owner_only };

/// Puts `bytes` in the place of the file at `path` (or of the file that a link there points to), or leaves that
/// file as it was: a full disk or a folder that cannot be written never leaves it empty or cut short.
[[nodiscard]] bool replace_file(const QString& path, const QByteArray& bytes, FileAccess access = FileAccess::usual);
