#pragma once

#include "chess/search/Board.h"

#include <vector>

namespace Search {

/// The legal moves of the side to move, in the generator's order. The board is left as it was.
std::vector<MoveStructs> LegalMoves(Board& board);

/// The number of legal move sequences of that many half-moves; the board must have that many plies left.
std::uint64_t Perft(Board& board, int depth);

} // namespace Search
