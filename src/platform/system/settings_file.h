#pragma once

#include <QMap>
#include <QStringList>

#include <optional>

// Settings files are GBK with CR LF, and are replaced whole or not at all.

/// The file's lines without their endings; nothing when it cannot be read.
std::optional<QStringList> read_lines(const QString& path);
[[nodiscard]] bool write_lines(const QString& path, const QStringList& lines);

/// The keys of one `[section]` of a settings file. Key names ignore case.
class SettingsSection {
public:
    /// Reads the file as GBK, or as UTF-8 when the section is only found that way. A missing file has no keys.
    SettingsSection(const QString& path, const QString& section);

    QString value(const QString& key, const QString& fallback = {}) const;

private:
    QMap<QString, QString> m_values;
};
