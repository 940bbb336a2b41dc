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

private:
    QString m_path;
};
