#pragma once

#include "chess/search/ChessEngine.h"

/// Small things that the finder does with the search engine's board.
namespace Positions {

/// Throws `std::runtime_error` for a malformed text.
Search::Board FromFen(std::string_view fen);
std::string ToFen(const Search::Board& board);

/// The position after a legal move, at ply 0 again, so that a game may go on for longer than a search.
Search::Board After(Search::Board board, Search::MoveStructs move);

/// What the engine plays at that depth; nothing when there is no legal move.
std::optional<Search::MoveStructs> EngineMove(Search::ChessEngine& engine, Search::Board board, int depth);

int KingSquare(const Search::Board& board, int color);
int PieceCount(const Search::Board& board);

/// How far the side to move is ahead in material, in pawns.
int MaterialLead(const Search::Board& board);

} // namespace Positions
