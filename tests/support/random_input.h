#pragma once

#include <QStringList>

#include <random>

/// Random and mutated input that is the same in every run. The environment variable VELMORA_SEED gives another.
class RandomInput {
public:
    RandomInput();

    /// From 0 to `count` - 1.
    int below(qsizetype count) { return static_cast<int>(m_engine() % static_cast<std::uint64_t>(count)); }
    bool one_in(int count) { return below(count) == 0; }
    template<class Items>
    auto one_of(const Items& items)
    {
        return items[below(std::ssize(items))];
    }

    /// Up to `most` of these pieces in a row.
    QString joined(const QStringList& pieces, int most);
    /// One of the samples with a few pieces, odd characters or stretches of itself put in, cut out or repeated.
    QString mutated(const QStringList& samples, const QStringList& pieces);
    /// Either of the two.
    QString text(const QStringList& samples, const QStringList& pieces);

private:
    std::mt19937_64 m_engine;
};
