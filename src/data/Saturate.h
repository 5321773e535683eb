#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// The nearest int. Scores and balances are sums of numbers from files, and must not wrap round.
constexpr int Saturate(std::int64_t number)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
