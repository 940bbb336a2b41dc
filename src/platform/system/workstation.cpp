#include "platform/system/workstation.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSysInfo>

namespace {

// Not in the working folder, which several workstations may share.
QString lock_path()
{
    const QString owner = QDir::homePath() + '\n' + QDir::current().canonicalPath();
    const QByteArray digest = QCryptographicHash::hash(owner.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QDir::temp().filePath("velmora-" + digest.left(24) + ".lock");
}

} // namespace

QString computer_name()
{
    return QSysInfo::machineHostName();
}

SingleInstance::SingleInstance() : m_lock(lock_path())
{
    m_lock.setStaleLockTime(0); // a lock is stale when its process is gone, never by its age
    m_is_first = m_lock.tryLock() || m_lock.error() != QLockFile::LockFailedError;
}
