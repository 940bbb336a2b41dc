/*
 * Mounts a tmpfs of the given size on a folder and detaches it at the end, leaving the folder
 * itself in place. A failure throws from the constructor; the destructor then doesn't run, which
 * fits, as mounting is the last step.
 */
#include "support/small_file_system.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/mount.h>
#include <unistd.h>

bool SmallFileSystem::is_possible()
{
    return geteuid() == 0;
}

SmallFileSystem::SmallFileSystem(const QString& folder, int kilobytes) : m_path(QDir(folder).absolutePath())
{
    const QByteArray options = QString("size=%1k,mode=0755").arg(kilobytes).toUtf8();
    if (!QDir().mkpath(m_path) ||
        mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0)
        throw std::runtime_error("cannot mount a small file system on " + m_path.toStdString() + ": " +
                                 std::strerror(errno));
}

SmallFileSystem::~SmallFileSystem()
{
    // MNT_DETACH works even while files there are still open.
    umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
}

void SmallFileSystem::fill() const
{
    QFile filler(path("filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return;
    const QByteArray block(512, 'x');
    // Ends at the first block that is not written whole.
    while (filler.write(block) == block.size()) {
    }
}
