#pragma once

#include "levels/finder/Puzzle.h"

#include <span>

/// A request for that many puzzles of one length.
struct PuzzleOrder
{
    int Length;
    std::size_t Count;
};

/// Fills each order with as varied a choice as the games allow. Over all orders, no two puzzles come from one game or
/// share an idea, and the hints win every one. Throws `std::runtime_error` when the games hold too few.
std::vector<std::vector<Puzzle>> SelectPuzzles(std::span<const std::vector<Puzzle>> puzzlesByGame,
                                               std::span<const PuzzleOrder> orders);
