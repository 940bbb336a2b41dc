#include "platform/system/whole_file.h"

#include <QSaveFile>

bool replace_file(const QString& path, const QByteArray& bytes, FileAccess access)
{
    // Unbuffered, because a buffered write that fails only when the file is closed does not stop QSaveFile from
    // putting the cut file in place: on a full disk that left the old file empty.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (access == FileAccess::owner_only && !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        return false;
    return file.write(bytes) == bytes.size() && file.commit();
}
