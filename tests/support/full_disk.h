#pragma once

#include <QString>

#include <optional>

/// A small file system of its own (a tmpfs of a few pages), mounted on a new folder and unmounted at the end,
/// on which `fill()` leaves no room. Mounting needs root: without it, or where the system refuses,
/// `unavailable()` tells why, and the test skips.
class FullDisk {
public:
    /// Mounts at `folder`, which must not exist yet.
    explicit FullDisk(const QString& folder);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    std::optional<QString> unavailable() const { return m_unavailable; }
    QString path(const QString& file) const { return m_folder + u'/' + file; }

    /// Takes every free block, so that the next write fails with "No space left on device".
    void fill() const;

private:
    QString m_folder;
    std::optional<QString> m_unavailable;
};
