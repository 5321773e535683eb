#pragma once

#include <chrono>
#include <cstdint>
#include <random>
#include <span>

namespace Search {

/// Chooses among the moves of a book position. It is seeded from the clock, so openings differ from run to run.
class BookRandom
{
public:
    std::int16_t Pick(std::span<const std::int16_t> moves)
    {
        return moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(_generator)];
    }

private:
    static std::uint32_t TickCount()
    {
        using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        return static_cast<std::uint32_t>(std::chrono::duration_cast<Ticks>(now).count());
    }

    std::mt19937 _generator{TickCount()};
};

} // namespace Search
