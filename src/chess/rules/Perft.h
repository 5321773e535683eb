#pragma once

#include "chess/rules/ChessEngine.h"

#include <cstdint>

namespace Rules {

/// The legal moves of the side to move, with a promotion once for each of the four pieces.
std::vector<ListedMove> LegalMoves(ChessEngine& game);

/// Plays a legal move as a match does, and passes the turn.
void Play(ChessEngine& game, const ListedMove& move);

/// The number of lines of play of exactly this many half-moves.
std::uint64_t Perft(ChessEngine game, int depth);

} // namespace Rules
