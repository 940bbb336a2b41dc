#pragma once

#include <QString>

/// A file system of a few kilobytes mounted on a folder while this lives: what is written there beyond its room
/// fails as on a full disk. The folder is made where it is missing.
class SmallFileSystem {
public:
    /// Mounting needs root.
    static bool is_possible();

    explicit SmallFileSystem(const QString& folder, int kilobytes = 4);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    QString path(const QString& file) const { return m_path + u'/' + file; }

    /// Takes every free block with a file named "filler", so that the next write fails with "No space left on
    /// device".
    void fill() const;

private:
    QString m_path;
};
