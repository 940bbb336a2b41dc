// A block is a header, a tag for each cell, where each cell ends, and then the cells:
//
//     [count, width] [tag] x count [end] x count, each of `width` bytes [cells]
//
// The ends count from the first cell. A text starts at an even offset, so that its characters can be read in place.
#include "platform/values/packed_row.h"

#include <QVarLengthArray>

#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

/// What a cell holds, and in how many bytes.
enum class Cell : std::uint8_t {
    // Takes no bytes, so its end equals the end of the cell before it.
    null,
    text, ///< its UTF-16 code units
    // The narrowest form that holds the coefficient is used: 12.50 has coefficient 1250 and
    // becomes number_2, three bytes with its scale.
    number_1,
    number_2,
    number_4,
    number_8,    ///< the scale in one byte, then the coefficient in 1, 2, 4 or 8
    long_number, ///< its digits in Latin-1, for a coefficient beyond 64 bits
    time,        ///< the Julian day and the millisecond of the day, 4 bytes each
    far_time,    ///< the same with a Julian day of 8 bytes
};

struct Header {
    std::uint16_t count;
    std::uint16_t width; ///< of each end: 2 bytes, or 4 for a row of more than 64 KB
};

// A millisecond of the day is never negative, so this value cannot be mistaken for a real time;
// midnight is 0.
constexpr std::int32_t no_time = -1;

/// `multiple` is a power of two.
std::size_t rounded_up(std::size_t offset, std::size_t multiple)
{
    // Adds enough to reach the next multiple and clears the low bits: with a multiple of 2, 5
    // becomes 6 and 6 stays 6.
    return (offset + multiple - 1) & ~(multiple - 1);
}

template<class Whole>
bool fits(std::int64_t number)
{
    return number >= std::numeric_limits<Whole>::min() && number <= std::numeric_limits<Whole>::max();
}

// Chooses the tag that decides the size, the writing and the reading of a cell. A new form has to
// be handled in bytes_of(), write() and read() alike.
Cell cell_for(const Value& value)
{
    switch (value.kind()) {
    case Value::Kind::null:
        break;
    case Value::Kind::text:
        return Cell::text;
    case Value::Kind::number: {
        const auto coefficient = value.number().coefficient();
        if (!coefficient)
            return Cell::long_number;
        if (fits<std::int8_t>(*coefficient))
            return Cell::number_1;
        if (fits<std::int16_t>(*coefficient))
            return Cell::number_2;
        return fits<std::int32_t>(*coefficient) ? Cell::number_4 : Cell::number_8;
    }
    case Value::Kind::time:
        // An invalid date has a Julian day far outside 32 bits, so it is stored as far_time and
        // comes back invalid.
        return fits<std::int32_t>(value.time().date.toJulianDay()) ? Cell::time : Cell::far_time;
    }
    return Cell::null;
}

std::size_t coefficient_bytes(Cell cell)
{
    switch (cell) {
    case Cell::number_1:
        return 1;
    case Cell::number_2:
        return 2;
    case Cell::number_4:
        return 4;
    default:
        return 8;
    }
}

// Must give exactly the number of bytes that write() puts down: the constructor lays out the cells
// and sizes the block from it, and a larger write would run into the next cell.
std::size_t bytes_of(Cell cell, const Value& value)
{
    switch (cell) {
    case Cell::null:
        return 0;
    case Cell::text:
        return static_cast<std::size_t>(value.if_text()->size()) * sizeof(char16_t);
    case Cell::long_number:
        // Digits, sign and point are one byte each in Latin-1, so the length of the string is the
        // number of bytes.
        return static_cast<std::size_t>(value.number().to_string().size());
    case Cell::time:
        return 2 * sizeof(std::int32_t);
    case Cell::far_time:
        return sizeof(std::int64_t) + sizeof(std::int32_t);
    default:
        return 1 + coefficient_bytes(cell);
    }
}

/// Where a cell starts, after the one before it ends.
std::size_t start_after(std::size_t end_before, Cell cell)
{
    // Only ends are stored, so the constructor and value() must both find starts here. After an
    // end of 5 a text starts at 6 and byte 5 is padding, while a number starts at 5.
    return cell == Cell::text ? rounded_up(end_before, sizeof(char16_t)) : end_before;
}

template<class Plain>
std::byte* put(std::byte* at, Plain plain)
{
    // Copied bytewise because numbers and times may start at odd offsets, where a direct store
    // would be misaligned. taken() reads the same way.
    std::memcpy(at, &plain, sizeof plain);
    return at + sizeof plain;
}

template<class Plain>
Plain taken(const std::byte* at)
{
    Plain plain;
    std::memcpy(&plain, at, sizeof plain);
    return plain;
}

void write(std::byte* at, Cell cell, const Value& value)
{
    switch (cell) {
    case Cell::null:
        return;
    case Cell::text: {
        const QString& text = *value.if_text();
        // No terminating zero is stored; the length comes back from the start and the end.
        std::memcpy(at, text.constData(), static_cast<std::size_t>(text.size()) * sizeof(char16_t));
        return;
    }
    case Cell::long_number: {
        const QByteArray digits = value.number().to_string().toLatin1();
        std::memcpy(at, digits.constData(), static_cast<std::size_t>(digits.size()));
        return;
    }
    case Cell::time:
    case Cell::far_time: {
        const DateTime time = value.time();
        const std::int64_t day = time.date.toJulianDay();
        at = cell == Cell::time ? put(at, static_cast<std::int32_t>(day)) : put(at, day);
        put(at, time.time.isValid() ? static_cast<std::int32_t>(time.time.msecsSinceStartOfDay()) : no_time);
        return;
    }
    default:
        break;
    }
    const Decimal number = value.number();
    const std::int64_t coefficient = number.coefficient().value_or(0); // cell_for() has found that it fits
    at = put(at, static_cast<std::uint8_t>(number.scale()));
    switch (cell) {
    case Cell::number_1:
        put(at, static_cast<std::int8_t>(coefficient));
        break;
    case Cell::number_2:
        put(at, static_cast<std::int16_t>(coefficient));
        break;
    case Cell::number_4:
        put(at, static_cast<std::int32_t>(coefficient));
        break;
    default:
        put(at, coefficient);
        break;
    }
}

QString read_text(const std::byte* at, std::size_t bytes, QString* reusable)
{
    // The start is even, so the characters lie where a char16_t may.
    const auto* characters = reinterpret_cast<const QChar*>(at);
    const auto length = static_cast<qsizetype>(bytes / sizeof(char16_t));
    if (!reusable)
        return QString(characters, length);
    // The memory is overwritten only when no other string shares it. If the caller still holds the
    // last Value read, the string is shared, and the other branch leaves that text intact by
    // taking new memory.
    if (reusable->isDetached() && reusable->capacity() >= length) {
        if (reusable->size() != length)
            reusable->resize(length);
        std::memcpy(reusable->data(), characters, bytes);
    } else {
        *reusable = QString(characters, length);
    }
    return *reusable;
}

Value read(const std::byte* at, std::size_t bytes, Cell cell, QString* reusable)
{
    switch (cell) {
    case Cell::null:
        return {};
    case Cell::text:
        return read_text(at, bytes, reusable);
    case Cell::long_number:
        // The digits were written by Decimal::to_string(), so parse() is relied on to accept them.
        return *Decimal::parse(QString::fromLatin1(reinterpret_cast<const char*>(at), static_cast<qsizetype>(bytes)));
    case Cell::time:
    case Cell::far_time: {
        const std::int64_t day = cell == Cell::time ? taken<std::int32_t>(at) : taken<std::int64_t>(at);
        // The millisecond is the last four bytes in both forms, whether the day before it takes 4
        // or 8.
        const auto millisecond = taken<std::int32_t>(at + bytes - sizeof(std::int32_t));
        return DateTime{QDate::fromJulianDay(day),
                        millisecond == no_time ? QTime() : QTime::fromMSecsSinceStartOfDay(millisecond)};
    }
    case Cell::number_1:
        return Decimal::scaled(taken<std::int8_t>(at + 1), taken<std::uint8_t>(at));
    case Cell::number_2:
        return Decimal::scaled(taken<std::int16_t>(at + 1), taken<std::uint8_t>(at));
    case Cell::number_4:
        return Decimal::scaled(taken<std::int32_t>(at + 1), taken<std::uint8_t>(at));
    case Cell::number_8:
        return Decimal::scaled(taken<std::int64_t>(at + 1), taken<std::uint8_t>(at));
    }
    return {};
}

} // namespace

/// Where the parts of a block lie.
struct PackedRow::Parts {
    static constexpr std::size_t tags = sizeof(Header);

    // The ends are aligned to their width, which also makes `cells` even, so an even offset within
    // the cells is even in the block. With 3 cells and a width of 2, the tags start at 4, the ends
    // at 8 and the cells at 14. `ends` must stay declared before `cells`, which is computed from
    // it.
    Parts(std::size_t count, std::size_t width)
        : count(count), width(width), ends(rounded_up(tags + count, width)), cells(ends + count * width)
    {
    }
    explicit Parts(const Header& header) : Parts(header.count, header.width) {}

    std::size_t end_of(const std::byte* block, std::size_t column) const
    {
        const std::byte* at = block + ends + column * width;
        return width == sizeof(std::uint16_t) ? taken<std::uint16_t>(at) : taken<std::uint32_t>(at);
    }

    std::size_t count;
    std::size_t width;
    std::size_t ends;
    std::size_t cells;
};

// Works in two passes: the first plans the tag, start and end of each cell, the second writes into
// a block allocated once at its final size. An empty Row still gets a block with a header, so
// is_empty() is false for it.
PackedRow::PackedRow(const Row& values)
{
    if (values.size() > std::numeric_limits<std::uint16_t>::max())
        throw std::length_error("a row has too many columns to be packed");
    struct Planned {
        Cell cell;
        std::size_t start;
        std::size_t end;
    };
    QVarLengthArray<Planned, 64> plan;
    // For 12.50 and "ab" the number takes 0 to 3 and the text 4 to 8. The header, two tags and two
    // ends come to 10 bytes, so the block has 18.
    std::size_t end = 0;
    for (const Value& value : values) {
        const Cell cell = cell_for(value);
        const std::size_t start = start_after(end, cell);
        end = start + bytes_of(cell, value);
        plan.push_back({cell, start, end});
    }
    if (end > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("a row is too long to be packed");

    // Ends never decrease, so if the last one fits in 2 bytes, they all do.
    const Parts parts(values.size(),
                      end > std::numeric_limits<std::uint16_t>::max() ? sizeof(std::uint32_t) : sizeof(std::uint16_t));
    m_block = std::make_unique<std::byte[]>(parts.cells + end); // zeroed, padding included
    std::byte* const block = m_block.get();
    put(block, Header{static_cast<std::uint16_t>(parts.count), static_cast<std::uint16_t>(parts.width)});
    for (std::size_t column = 0; column < values.size(); ++column) {
        const Planned& cell = plan[static_cast<qsizetype>(column)];
        block[Parts::tags + column] = static_cast<std::byte>(cell.cell);
        std::byte* const end_at = block + parts.ends + column * parts.width;
        // The width written here must be the one in the header, by which end_of() chooses how to
        // read.
        if (parts.width == sizeof(std::uint16_t))
            put(end_at, static_cast<std::uint16_t>(cell.end));
        else
            put(end_at, static_cast<std::uint32_t>(cell.end));
        write(block + parts.cells + cell.start, cell.cell, values[column]);
    }
}

std::size_t PackedRow::size() const
{
    return m_block ? taken<Header>(m_block.get()).count : 0;
}

Value PackedRow::value(std::size_t column, QString* reusable) const
{
    const std::byte* const block = m_block.get();
    if (!block)
        return {};
    const Parts parts(taken<Header>(block));
    if (column >= parts.count)
        return {};
    const auto cell = static_cast<Cell>(block[Parts::tags + column]);
    // The stored end before this column may lie one byte short of a text, so the padding is worked
    // out again.
    const std::size_t start = start_after(column == 0 ? 0 : parts.end_of(block, column - 1), cell);
    return read(block + parts.cells + start, parts.end_of(block, column) - start, cell, reusable);
}

Row PackedRow::values() const
{
    Row values;
    values.reserve(size());
    // No reusable string is passed, so each text gets memory of its own and the Row does not
    // depend on the block.
    for (std::size_t column = 0; column < size(); ++column)
        values.push_back(value(column));
    return values;
}
