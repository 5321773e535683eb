#pragma once

#include "chess/search/Board.h"
#include "chess/search/PawnStructure.h"

#include <vector>

namespace Search {

/// The static evaluation. It remembers the pawn structures that it has met, which saves time and changes no answer.
class Evaluator
{
public:
    Evaluator();

    /// In centipawns, for the side to move.
    int Evaluate(const Board& board);

private:
    const PawnStructure& PawnsOf(const Board& board);

    std::vector<PawnStructure> _pawnCache;
};

} // namespace Search
