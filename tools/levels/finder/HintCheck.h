#pragma once

#include "chess/search/ChessEngine.h"

/// Whether a player who does nothing but follow the hints mates within the budget, against the engine's own replies.
///
/// A proven mate does not settle this: the search follows checks deeper than other moves, and so may stop at a longer
/// mate. A hint also shows two squares and no piece, so it cannot lead anyone to promote to less than a queen.
bool HintsWin(Search::ChessEngine& engine, Search::Board board, int moveBudget);
