#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

/// The finder's random numbers. It avoids the standard distributions, whose results differ between libraries,
/// so that a seed gives the same puzzles everywhere.
class Dice
{
public:
    /// Each stream of a seed is a sequence of its own.
    Dice(std::uint32_t seed, std::uint32_t stream)
    {
        std::seed_seq sequence{seed, stream};
        _generator.seed(sequence);
    }

    int Below(std::size_t limit) { return static_cast<int>(_generator() % limit); }
    bool Chance(int percent) { return Below(100) < percent; }

    template <typename Items>
    const auto& OneOf(const Items& items)
    {
        return items[Below(items.size())];
    }

    template <typename Item>
    void Shuffle(std::vector<Item>& items)
    {
        for (std::size_t count = items.size(); count > 1; --count)
            std::swap(items[count - 1], items[Below(count)]);
    }

private:
    std::mt19937_64 _generator;
};
