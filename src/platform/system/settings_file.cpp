#include "platform/system/settings_file.h"

#include "platform/values/gbk.h"

#include <QFile>
#include <QFileInfo>

namespace {

std::optional<QByteArray> read_bytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QStringList split_lines(QString text)
{
    QStringList lines = text.replace("\r\n", "\n").split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool opens_section(const QString& line, const QString& section)
{
    return line.startsWith(u'[') &&
           line.sliced(1).section(u']', 0, 0).trimmed().compare(section, Qt::CaseInsensitive) == 0;
}

QString key_of(const QString& line)
{
    return line.section(u'=', 0, 0).trimmed().toLower();
}

/// The section's values by lower-case key; nothing when the text has no such section. A key's first value counts.
std::optional<QMap<QString, QString>> find_section(const QString& text, const QString& section)
{
    std::optional<QMap<QString, QString>> values;
    bool inside = false;
    for (const QString& untrimmed : split_lines(text)) {
        const QString line = untrimmed.trimmed();
        if (line.startsWith(u'[')) {
            inside = opens_section(line, section);
            if (inside && !values)
                values.emplace();
        } else if (inside && values && line.contains(u'=') && !line.startsWith(u';')) {
            const QString key = key_of(line);
            if (!values->contains(key))
                values->insert(key, line.section(u'=', 1).trimmed());
        }
    }
    return values;
}

} // namespace

std::optional<QStringList> read_lines(const QString& path)
{
    const auto bytes = read_bytes(path);
    if (!bytes)
        return std::nullopt;
    return split_lines(from_gbk(*bytes));
}

bool write_lines(const QString& path, const QStringList& lines, FileAccess access)
{
    QString text;
    for (const QString& line : lines)
        text += line + "\r\n";
    const QByteArray bytes = to_gbk(text);
    return split_lines(from_gbk(bytes)) == lines && replace_file(path, bytes, access);
}

bool write_setting(const QString& path, const QString& section, const QString& key, const QString& value)
{
    auto lines = read_lines(path);
    if (!lines)
        return false;
    const QString setting = key + u'=' + value;
    const auto heading =
        std::ranges::find_if(*lines, [&](const QString& line) { return opens_section(line.trimmed(), section); });
    if (heading == lines->end())
        return write_lines(path, *lines << u'[' + section + u']' << setting);

    const auto end =
        std::find_if(heading + 1, lines->end(), [](const QString& line) { return line.trimmed().startsWith(u'['); });
    const auto old = std::find_if(heading + 1, end, [&](const QString& line) { return key_of(line) == key.toLower(); });
    if (old == end)
        lines->insert(heading + 1, setting);
    else
        *old = setting;
    return write_lines(path, *lines);
}

QString not_written(const QString& path)
{
    return "无法写入文件" + QFileInfo(path).fileName() + "(磁盘已满或没有写入权限)";
}

SettingsSection::SettingsSection(const QString& path, const QString& section)
{
    const QByteArray bytes = read_bytes(path).value_or(QByteArray());
    auto values = find_section(from_gbk(bytes), section);
    if (!values)
        values = find_section(QString::fromUtf8(bytes).remove(QChar::ByteOrderMark), section);
    if (values)
        m_values = *values;
}

QString SettingsSection::value(const QString& key, const QString& fallback) const
{
    return m_values.value(key.toLower(), fallback);
}
