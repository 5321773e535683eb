#pragma once

#include "chess/search/MoveStructs.h"

#include <vector>

/// Each of the two books holds this many positions and moves.
inline constexpr std::size_t BookPositionCount = 1714;
inline constexpr std::size_t BookMoveCount = 2755;
inline constexpr std::size_t MostMovesOfABookPosition = 9;

struct BookPosition
{
    /// A move list that leads to it from the standard start.
    std::string Line;
    std::int32_t Hash = 0;
    std::vector<Search::MoveStructs> Moves;
};

using Book = std::vector<BookPosition>;

struct Books
{
    /// The positions most likely to be met.
    Book BuiltIn;
    /// The next most likely.
    Book Resource;
};
