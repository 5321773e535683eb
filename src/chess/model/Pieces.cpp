/*
 * Defines how each kind of piece moves, once for both colours, with the direction and home rank
 * taken from the colour class. A move first passes the colour's common test, then the piece's
 * pattern, and GenerateMove wraps it in the move class that suits it. Attacks is kept apart from
 * MightMove where the two differ: pawns capture differently from how they advance, and castling
 * attacks nothing. Whether the mover's own king is left in check is decided later by the board.
 */
#include "chess/model/Pieces.h"

#include "chess/model/Move.h"

#include <cstdlib>

namespace ChessModel {
namespace {

int RankDistance(int from, int to)
{
    return std::abs(Board::Rank(to) - Board::Rank(from));
}

int FileDistance(int from, int to)
{
    return std::abs(Board::File(to) - Board::File(from));
}

} // namespace

template <class Colour>
bool Pawn<Colour>::MightMove(const Board& board, int from, int to) const
{
    if (!Colour::MightMove(board, from, to))
        return false;
    // A diagonal step needs something to take. Own pieces were refused above, so an occupied
    // target holds an enemy.
    if (Attacks(board, from, to))
        return board[to] || IsEnPassantCaptureMove(board, from, to);
    const bool isStep = to == from + Colour::Forward * Board::SideSquareNo;
    // The target must be empty because pawns do not capture forwards; the path test adds the
    // square jumped over by a double step.
    return !board[to] && (isStep || (IsTwoSquaresMove(from, to) && board.IsPathClear(from, to)));
}

template <class Colour>
bool Pawn<Colour>::Attacks(const Board&, int from, int to) const
{
    // Occupancy is ignored, so an empty square in front of a king counts as attacked even though
    // the pawn could not move there now.
    return Board::Rank(to) == Board::Rank(from) + Colour::Forward && FileDistance(from, to) == 1;
}

template <class Colour>
std::shared_ptr<Move> Pawn<Colour>::GenerateMove(const Board& board, int from, int to) const
{
    if (!MightMove(board, from, to))
        return nullptr;

    Move move(board, from, to);
    // The status is adjusted before the move is copied into its final class, so each kind of pawn
    // move carries it.
    move.after.ply = 0;
    if (IsTwoSquaresMove(from, to))
        move.after.enPassantTarget = (from + to) / 2;
    if (IsEnPassantCaptureMove(board, from, to))
        return std::make_shared<EnPassantCaptureMove>(move);
    // The last rank is seven ranks from home for both colours: rank index 0 for White, whose home
    // is 7, and 7 for Black.
    if (std::abs(Board::Rank(to) - Colour::HomeRank) == Board::SideSquareNo - 1)
        return std::make_shared<PromotionMove>(move, Piece::Of<Officer<Colour, PieceKind::Queen>>());
    return std::make_shared<Move>(move);
}

template <class Colour>
bool Pawn<Colour>::IsTwoSquaresMove(int from, int to)
{
    // Pawns start one rank ahead of home, so White's stand on 48 to 55 and a double step subtracts
    // 16.
    return Board::Rank(from) == Colour::HomeRank + Colour::Forward &&
           to == from + 2 * Colour::Forward * Board::SideSquareNo;
}

template <class Colour>
bool Pawn<Colour>::IsEnPassantCaptureMove(const Board& board, int from, int to) const
{
    const Piece* enemyPawn = this->IsWhite() ? Piece::Of<BlackPawn>() : Piece::Of<WhitePawn>();
    // An unset target equals no square. The enemy pawn is checked as well, because the status
    // alone does not prove that one stands beside the mover.
    return board.Status.enPassantTarget == to && !board[to] && Attacks(board, from, to) &&
           board[Board::Position(Board::Rank(from), Board::File(to))] == enemyPawn;
}

template <class Colour, PieceKind Pattern>
bool Officer<Colour, Pattern>::MightMove(const Board& board, int from, int to) const
{
    if (!Colour::MightMove(board, from, to))
        return false;
    const int ranks = RankDistance(from, to);
    const int files = FileDistance(from, to);
    const bool isStraight = ranks == 0 || files == 0;
    // Three squares in all but not in one line leaves just 1 + 2, the knight's jump. It returns
    // before the path test because pieces in between do not matter.
    if (Pattern == PieceKind::Knight)
        return !isStraight && ranks + files == 3;
    // The queen passes either half, the rook only the straight one and the bishop only the
    // diagonal one.
    const bool fits = (isStraight && Pattern != PieceKind::Bishop) || (ranks == files && Pattern != PieceKind::Rook);
    return fits && board.IsPathClear(from, to);
}

template <class Colour>
bool King<Colour>::MightMove(const Board& board, int from, int to) const
{
    // Two squares sideways from home means castling; all other moves must be ordinary king steps.
    if (from == Home && std::abs(to - from) == 2)
        return to > from ? CanCastleShort(board) : CanCastleLong(board);
    return Attacks(board, from, to);
}

template <class Colour>
bool King<Colour>::Attacks(const Board& board, int from, int to) const
{
    // Castling must stay out of this test. Its conditions ask whether squares are attacked, which
    // asks the enemy king in turn, so two kings with castling rights could call each other without
    // end. Testing both distances also stops h-file to a-file wraparound.
    return Colour::MightMove(board, from, to) && RankDistance(from, to) <= 1 && FileDistance(from, to) <= 1;
}

template <class Colour>
std::shared_ptr<Move> King<Colour>::GenerateMove(const Board& board, int from, int to) const
{
    const auto move = Piece::GenerateMove(board, from, to);
    // Only castling moves a king two files, since MightMove has already refused anything else.
    if (!move || FileDistance(from, to) < 2)
        return move;
    // The rook lands midway on the king's path: for e1 (60) to g1 (62) it goes from 63 to 61, and
    // for e1 to c1 (58) from 56 to 59.
    return std::make_shared<CastlingMove>(*move, Move(board, to > from ? ShortCorner : LongCorner, (from + to) / 2));
}

template <class Colour>
bool King<Colour>::CanCastleShort(const Board& board) const
{
    const bool hasRight = this->IsWhite() ? board.Status.whiteCouldCastleShort : board.Status.blackCouldCastleShort;
    return hasRight && CanCastleWith(board, ShortCorner);
}

template <class Colour>
bool King<Colour>::CanCastleLong(const Board& board) const
{
    const bool hasRight = this->IsWhite() ? board.Status.whiteCouldCastleLong : board.Status.blackCouldCastleLong;
    return hasRight && CanCastleWith(board, LongCorner);
}

template <class Colour>
bool King<Colour>::CanCastleWith(const Board& board, int corner) const
{
    const int step = corner > Home ? 1 : -1;
    const auto isSafe = [&](int position) { return !board.IsAttacked(position, !this->IsWhite()); };
    // The pieces are checked because a loaded position may claim a right without them. The path
    // must be clear as far as the rook, but only the king's three squares must be free of attack:
    // in long castling b1 has to be empty yet may be attacked.
    return board[Home] == Piece::Of<King>() && board[corner] == Piece::Of<Officer<Colour, PieceKind::Rook>>() &&
           board.IsPathClear(Home, corner) && isSafe(Home) && isSafe(Home + step) && isSafe(Home + 2 * step);
}

// The member templates are defined in this source file, so every combination used elsewhere must
// be instantiated here or it will not link.
template class Pawn<WhitePiece>;
template class Pawn<BlackPiece>;
template class Officer<WhitePiece, PieceKind::Knight>;
template class Officer<BlackPiece, PieceKind::Knight>;
template class Officer<WhitePiece, PieceKind::Bishop>;
template class Officer<BlackPiece, PieceKind::Bishop>;
template class Officer<WhitePiece, PieceKind::Rook>;
template class Officer<BlackPiece, PieceKind::Rook>;
template class Officer<WhitePiece, PieceKind::Queen>;
template class Officer<BlackPiece, PieceKind::Queen>;
template class King<WhitePiece>;
template class King<BlackPiece>;

} // namespace ChessModel
