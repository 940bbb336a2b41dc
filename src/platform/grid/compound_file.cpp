// The file is a header and then sectors: the stream, the directory, and the table that chains the sectors.
#include "platform/grid/compound_file.h"

#include "platform/grid/row_formats.h"

#include <algorithm>

namespace {

constexpr int sector_size = 512;
constexpr int shortest_stream = 4096;   ///< a shorter one would need the format's second, finer table
constexpr int most_table_sectors = 109; ///< that the header can list
constexpr int none = -1;
constexpr int end_of_chain = -2;
constexpr int table_sector = -3;
constexpr char unused = '\xff';

enum class EntryKind { empty = 0, stream = 2, root = 5 };

qsizetype divided_up(qsizetype total, qsizetype part)
{
    return (total + part - 1) / part;
}

QByteArray directory_entry(EntryKind kind, const QString& name = {}, int child = none, int start = 0,
                           qsizetype size = 0)
{
    QByteArray entry;
    for (const QChar character : name)
        entry += packed<quint16>(character.unicode());
    const bool is_used = kind != EntryKind::empty; // and then a black node of the directory's tree
    entry = entry.leftJustified(64, 0) + packed<quint16>(is_used ? entry.size() + 2 : 0) +
            packed<quint8>(kind, is_used) + packed<qint32>(none, none, child);
    return entry.leftJustified(116, 0) + packed<qint32>(start, size, 0);
}

QByteArray header(qsizetype directory, qsizetype table_sectors)
{
    // The signature, no class, version 3.62, the byte order, and both sector sizes as powers of two.
    QByteArray bytes =
        QByteArray::fromHex("d0cf11e0a1b11ae1").leftJustified(24, 0) + packed<quint16>(62, 3, 0xfffe, 9, 6, 0, 0, 0) +
        packed<qint32>(0, table_sectors, directory, 0, shortest_stream, end_of_chain, 0, end_of_chain, 0);
    for (qsizetype sector = 1; sector <= table_sectors; ++sector)
        bytes += packed<qint32>(directory + sector);
    return bytes.leftJustified(sector_size, unused);
}

QByteArray chain_table(qsizetype stream_sectors, qsizetype table_sectors)
{
    QByteArray table;
    for (qsizetype next = 1; next < stream_sectors; ++next)
        table += packed<qint32>(next);
    table += packed<qint32>(end_of_chain, end_of_chain) + packed<qint32>(table_sector).repeated(table_sectors);
    return table.leftJustified(table_sectors * sector_size, unused);
}

} // namespace

QByteArray compound_file(const QString& stream_name, const QByteArray& stream)
{
    const qsizetype sectors = divided_up(std::max<qsizetype>(stream.size(), shortest_stream), sector_size);
    const qsizetype table_sectors = divided_up(sectors + 1, sector_size / 4 - 1); // each also lists itself
    if (table_sectors > most_table_sectors)
        return {};
    const QByteArray directory = directory_entry(EntryKind::root, "Root Entry", 1, end_of_chain) +
                                 directory_entry(EntryKind::stream, stream_name, none, 0, sectors * sector_size) +
                                 directory_entry(EntryKind::empty).repeated(2);
    return header(sectors, table_sectors) + stream.leftJustified(sectors * sector_size, 0) + directory +
           chain_table(sectors, table_sectors);
}
