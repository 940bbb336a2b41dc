/*
 * Converts text to and from GBK and compares strings in GBK order. The conversions stand alone,
 * while gbk_less() looks units up in a table that gbk_ranks() fills on the first comparison and
 * later calls only read.
 */
#include "platform/values/gbk.h"

#include <QStringConverter>

#include <algorithm>
#include <vector>

namespace {

constexpr int unit_count = 0x10000;

/// Each UTF-16 unit's place in GBK order, so that sorting converts nothing. What GBK lacks comes last.
std::vector<int> gbk_ranks()
{
    std::vector<int> ranks(unit_count);
    // A two-byte code is at most 0xFFFF, so ranks from 0x10000 up sort after all of them.
    for (int unit = 0; unit < unit_count; ++unit)
        ranks[static_cast<std::size_t>(unit)] = unit < 0x80 ? unit : unit_count + unit;

    QStringEncoder encoder("GBK");
    for (int unit = 0x80; unit < unit_count; ++unit) {
        const QChar character(unit);
        // Half a pair is no character, and this encoder keeps state: it could carry the half into
        // the next call.
        if (character.isSurrogate())
            continue;
        const QByteArray bytes = encoder(QStringView(&character, 1));
        if (bytes.size() == 2)
            ranks[character.unicode()] = static_cast<uchar>(bytes[0]) << 8 | static_cast<uchar>(bytes[1]);
    }
    return ranks;
}

} // namespace

QByteArray to_gbk(const QString& text)
{
    return QStringEncoder("GBK", QStringConverter::Flag::Stateless)(text);
}

QString from_gbk(const QByteArray& bytes)
{
    return QStringDecoder("GBK", QStringConverter::Flag::Stateless)(bytes);
}

bool gbk_less(const QString& left, const QString& right)
{
    static const std::vector<int> ranks = gbk_ranks();
    const auto rank = [](QChar character) { return ranks[character.unicode()]; };
    // A prefix comes before the longer text, and equal texts give false, as sorting requires.
    return std::ranges::lexicographical_compare(left, right, {}, rank, rank);
}
