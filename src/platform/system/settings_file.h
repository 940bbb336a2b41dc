#pragma once

#include "platform/system/whole_file.h"

#include <QMap>
#include <QStringList>

#include <optional>

// Settings files are GBK with CR LF, and are replaced whole or not at all.

/// The file's lines without their endings; nothing when it cannot be read.
std::optional<QStringList> read_lines(const QString& path);

/// Fails, leaving the file as it was, also for a line that would not read back: one with a line break in it or
/// with a character that GBK lacks.
[[nodiscard]] bool write_lines(const QString& path, const QStringList& lines, FileAccess access = FileAccess::usual);

/// Sets one key of one `[section]` of an existing file, and keeps its other lines.
[[nodiscard]] bool write_setting(const QString& path, const QString& section, const QString& key, const QString& value);

/// How a window tells the operator that a settings file could not be written: "无法写入文件NAME(...)".
QString not_written(const QString& path);

/// The keys of one `[section]` of a settings file. Key names ignore case.
class SettingsSection {
public:
    /// Reads the file as GBK, or as UTF-8 when the section is only found that way. A missing file has no keys.
    SettingsSection(const QString& path, const QString& section);

    QString value(const QString& key, const QString& fallback = {}) const;

private:
    QMap<QString, QString> m_values;
};
