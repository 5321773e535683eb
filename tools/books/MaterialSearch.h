#pragma once

#include "chess/search/Board.h"

/// The half-moves that are searched after a book move, besides the captures at the end of each line.
inline constexpr int BookProofDepth = 4;

/// Whether the move is legal and, against any defence, leaves its side no worse off in material than it is now.
bool KeepsMaterial(Search::Board board, Search::MoveStructs move);
