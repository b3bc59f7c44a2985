#pragma once

#include <QString>

#include <initializer_list>
#include <iterator>
#include <random>

namespace korvane::demo {

/// Chance that comes out the same on every run and machine. The standard distributions differ between libraries, so
/// only the engine is used. Each subject has its own dice: adding to one does not reshuffle the others.
class Dice
{
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}

    /// Both bounds included.
    int Between(int low, int high)
    {
        return low + static_cast<int>(m_engine() % static_cast<unsigned>(high - low + 1));
    }
    bool Percent(int chance) { return Between(1, 100) <= chance; }

    template <class Range>
    const auto& Pick(const Range& choices)
    {
        return std::begin(choices)[Between(0, static_cast<int>(std::size(choices)) - 1)];
    }
    template <class T>
    T OneOf(std::initializer_list<T> choices)
    {
        return Pick(choices);
    }

    QString Guid();

private:
    std::mt19937 m_engine;
};

} // namespace korvane::demo
