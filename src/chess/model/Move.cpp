/*
 * Makes moves by swapping pieces between squares and replacing the board's whole status with one
 * computed in advance, so that undoing needs no calculation. The special moves build on the plain
 * one and then correct the squares it does not cover. TakeBack relies on the capture stored by the
 * preceding Make and expects the board exactly as that Make left it.
 */
#include "chess/model/Move.h"

#include "chess/model/Pieces.h"

#include <limits>
#include <utility>

namespace ChessModel {
namespace {

/// A FEN may start a counter anywhere.
int CountUp(int counter)
{
    return counter < std::numeric_limits<int>::max() ? counter + 1 : counter;
}

} // namespace

Move::Move(const Board& board, int origin, int target)
    : before(board.Status), after(board.Status), from(origin), to(target)
{
    after.whiteTurn = !before.whiteTurn;
    after.enPassantTarget.reset();
    // Only captures reset the counter here; the pawn resets it for its own moves.
    after.ply = board[to] ? 0 : CountUp(before.ply);
    if (before.BlackTurn())
        after.moves = CountUp(before.moves);

    // A right is lost when a move leaves or lands on the king's or rook's square, so a capture on
    // h8 also ends Black's short castling.
    const auto spares = [this](int king, int rook) { return from != king && to != king && from != rook && to != rook; };
    after.whiteCouldCastleShort &= spares(Board::E1, Board::H1);
    after.whiteCouldCastleLong &= spares(Board::E1, Board::A1);
    after.blackCouldCastleShort &= spares(Board::E8, Board::H8);
    after.blackCouldCastleLong &= spares(Board::E8, Board::A8);
}

void Move::Make(Board& board)
{
    // The inner exchange empties the origin and yields the moving piece; the outer one puts it on
    // the target and yields what stood there.
    capture = std::exchange(board[to], std::exchange(board[from], nullptr));
    board.Status = after;
}

void Move::TakeBack(Board& board)
{
    board[from] = std::exchange(board[to], capture);
    board.Status = before;
}

void CastlingMove::Make(Board& board)
{
    // The rook goes first so that the king's status is written last. The rook's own status would
    // keep the right to castle on the other side.
    RookMove.Make(board);
    Move::Make(board);
}

void CastlingMove::TakeBack(Board& board)
{
    RookMove.TakeBack(board);
    Move::TakeBack(board);
}

void EnPassantCaptureMove::Make(Board& board)
{
    Move::Make(board);
    // The target square was empty, so the plain move captured nothing. For e5 to d6 the pawn is
    // taken from d5: the rank of `from`, the file of `to`.
    capture = std::exchange(board[Target()], nullptr);
}

void EnPassantCaptureMove::TakeBack(Board& board)
{
    Move::TakeBack(board);
    // The plain undo has put the captured pawn on `to`; the swap sends it back to its own square.
    std::swap(board[to], board[Target()]);
}

void PromotionMove::Make(Board& board)
{
    Move::Make(board);
    board[to] = _promotionType;
}

void PromotionMove::TakeBack(Board& board)
{
    Move::TakeBack(board);
    // The plain undo returns the promoted piece to the origin, so it has to be turned back into a
    // pawn of its colour.
    board[from] = _promotionType->IsWhite() ? Piece::Of<WhitePawn>() : Piece::Of<BlackPawn>();
}

} // namespace ChessModel
