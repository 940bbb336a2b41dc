/*
 * Keeps a text file of one entry per line: one class appends, the other reads on from where it
 * stopped and adds up what was acknowledged. The first word of an entry and the order of its
 * fields must therefore agree between writer and reader.
 */
#include "bench/storm/journal.h"

#include <stdexcept>

namespace {

void open_journal(QFile& file, QIODevice::OpenMode mode)
{
    file.setFileName("journal.txt");
    if (!file.open(mode | QIODevice::Unbuffered))
        throw std::runtime_error("no journal: " + file.errorString().toStdString());
}

} // namespace

Journal::Journal()
{
    open_journal(m_file, QIODevice::Append);
}

void Journal::write(const QString& entry)
{
    if (m_file.write(entry.toUtf8() + '\n') < 0)
        throw std::runtime_error("the journal cannot be written");
}

Tally::Tally()
{
    // Unlike read-only, this mode creates the file if it is not there yet.
    open_journal(m_file, QIODevice::ReadWrite);
}

void Tally::catch_up()
{
    QByteArrayList entries = (m_unfinished + m_file.readAll()).split('\n');
    // The piece after the last newline may be half written, so it waits for the next call: of
    // "bill 7", a newline and "li", only "bill 7" is taken now.
    m_unfinished = entries.takeLast();
    for (const QByteArray& entry : entries)
        take(QString::fromUtf8(entry).split(' '));
}

void Tally::take(const QStringList& entry)
{
    const auto number = [&](int index) { return Value(entry.value(index)).number(); };
    const QString& kind = entry.first();
    if (kind == u"bill") {
        acknowledged.new_bills.push_back(number(1));
    } else if (kind == u"line") {
        acknowledged.lines.push_back({number(1), entry.value(2)});
        // An entry whose second field is "3-17" adds the saver "3".
        savers.insert(entry.value(2).section(u'-', 0, 0));
    } else if (kind == u"settlement") {
        acknowledged.settlements.push_back({entry.value(1), number(2)});
    } else if (kind == u"checkout") {
        acknowledged.checkouts.push_back({number(1), {}, number(2), number(3), number(4)});
        ++checkouts;
    } else if (kind == u"refusal") {
        ++refusals;
    }
}
