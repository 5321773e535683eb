#pragma once

#include "chess/search/Squares.h"

namespace Search {

/// Every term of the evaluation that depends on the pawns alone.
struct PawnStructure
{
    PawnStructure() = default;
    PawnStructure(SquareSet lightPawns, SquareSet darkPawns);

    /// The pawns that it was worked out for; at first a set that no board has.
    std::array<SquareSet, ColorCount> Pawns{~SquareSet{0}, ~SquareSet{0}};
    /// White's lead by doubled, isolated, backward and passed pawns.
    int Score = 0;
    /// By colour and column: how well the pawns cover a king there.
    std::array<std::array<std::int8_t, BoardWidth>, ColorCount> KingShelter{};
    /// By colour and column: what a rook gains there from an open or half-open file.
    std::array<std::array<std::int8_t, BoardWidth>, ColorCount> RookFile{};
};

} // namespace Search
