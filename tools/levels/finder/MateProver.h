#pragma once

#include "chess/search/Board.h"

#include <vector>

/// The shortest forced mate of a position.
struct ForcedMate
{
    /// The attacker's moves, the mating one included.
    int Length = 0;
    /// Every first move that mates in that many.
    std::vector<Search::MoveStructs> Keys;
};

/// Proves mates by trying every move against every defence; nothing is left to an evaluation.
/// The position must be legal, with one king a side.
class MateProver
{
public:
    explicit MateProver(const Search::Board& board) : _board(board) {}

    /// The shortest mate by the side to move, if there is one of at most that length.
    std::optional<ForcedMate> Shortest(int longest);

private:
    bool MatesWithin(int moves);
    bool IsLostWithin(int moves);

    Search::Board _board;
    /// By ply: the defence that worked last. It usually works again, so it is tried first.
    std::array<Search::MoveStructs, Search::MAX_PLY> _lastDefence{};
};
