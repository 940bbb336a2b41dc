/*
 * Builds test texts from given pieces and samples, with every choice drawn from one seeded engine,
 * so that the order of calls decides the result. The lists drawn from must not be empty, as
 * below() divides by their size.
 */
#include "support/random_input.h"

// An unset variable reads as 0, which is then the seed.
RandomInput::RandomInput() : m_engine(static_cast<std::uint64_t>(qEnvironmentVariableIntValue("VELMORA_SEED"))) {}

QString RandomInput::joined(const QStringList& pieces, int most)
{
    QString text;
    for (int count = below(most + 1); count > 0; --count)
        text += one_of(pieces);
    return text;
}

QString RandomInput::mutated(const QStringList& samples, const QStringList& pieces)
{
    QString text = one_of(samples);
    for (int changes = below(4); changes > 0; --changes) {
        // The place may be the very end, where a removal does nothing and an insertion appends.
        const int place = below(text.size() + 1);
        const int length = 1 + below(6);
        switch (below(5)) {
        case 0:
            text.remove(place, length);
            break;
        case 1:
            text.insert(place, QChar(below(one_in(2) ? 0x80 : 0x10000)));
            break;
        case 2:
            // Repeats a stretch of up to 6 characters, mostly up to 12 times, but one time in 20
            // up to 400.
            text.insert(place, text.mid(place, length).repeated(1 + below(one_in(20) ? 400 : 12)));
            break;
        case 3:
            text.replace(place, length, one_of(pieces));
            break;
        default:
            text.insert(place, one_of(pieces));
        }
    }
    return text;
}

QString RandomInput::text(const QStringList& samples, const QStringList& pieces)
{
    return one_in(3) ? joined(pieces, 12) : mutated(samples, pieces);
}
