/*
 * Builds the plain move that a piece gets once its own pattern check accepts the squares.
 */
#include "chess/model/Piece.h"

#include "chess/model/Move.h"

namespace ChessModel {

std::shared_ptr<Move> Piece::GenerateMove(const Board& board, int from, int to) const
{
    return MightMove(board, from, to) ? std::make_shared<Move>(board, from, to) : nullptr;
}

} // namespace ChessModel
