/*
 * Mounts a 16 KiB tmpfs on a folder and takes both away at the end. The constructor doesn't throw
 * when a step fails: it keeps the reason in m_unavailable, which the destructor also reads to know
 * whether there is anything to unmount.
 */
#include "support/full_disk.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <unistd.h>

FullDisk::FullDisk(const QString& folder) : m_folder(QDir(folder).absolutePath())
{
    if (geteuid() != 0) {
        m_unavailable = "mounting a small file system needs root";
        return;
    }
    if (!QDir().mkpath(m_folder)) {
        m_unavailable = "cannot make " + m_folder;
        return;
    }
    if (mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=16k") != 0)
        m_unavailable = "cannot mount a tmpfs: " + QString::fromLocal8Bit(std::strerror(errno));
}

FullDisk::~FullDisk()
{
    // MNT_DETACH lets the unmount go through while a file in it is still open. It must come before
    // rmdir(), which cannot remove a mount point.
    if (!m_unavailable)
        umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    QDir().rmdir(m_folder);
}

void FullDisk::fill() const
{
    QFile filler(path("filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return;
    const QByteArray block(512, 'x');
    // A short or failed write ends the loop; unbuffered, it shows at once.
    while (filler.write(block) == block.size()) {
    }
}
