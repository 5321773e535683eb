/*
 * Declares the pieces as templates over a colour class, which supplies direction, home rank and
 * the ban on taking one's own pieces. The board calls them through the Piece interface: Attacks
 * for check tests and GenerateMove for move lists, which in turn relies on MightMove. Since
 * instances hold no state beyond colour and kind, everything about the position arrives as a
 * parameter.
 */
#pragma once

#include "chess/model/Piece.h"

namespace ChessModel {

template <class Colour>
class Pawn : public Colour
{
public:
    Pawn() : Colour(PieceKind::Pawn) {}

    bool MightMove(const Board& board, int from, int to) const override;
    // Covers both forward diagonals, whatever stands on them.
    bool Attacks(const Board& board, int from, int to) const override;
    std::shared_ptr<Move> GenerateMove(const Board& board, int from, int to) const override;

    // Compares squares only; MightMove checks that the way is free.
    static bool IsTwoSquaresMove(int from, int to);
    bool IsEnPassantCaptureMove(const Board& board, int from, int to) const;
};

/// A knight, bishop, rook or queen: it takes the way it moves and has no special moves.
template <class Colour, PieceKind Pattern>
class Officer : public Colour
{
public:
    // The pattern doubles as the reported kind, so the two cannot disagree.
    Officer() : Colour(Pattern) {}

    bool MightMove(const Board& board, int from, int to) const override;
};

template <class Colour>
class King : public Colour
{
public:
    King() : Colour(PieceKind::King) {}

    bool MightMove(const Board& board, int from, int to) const override;
    // One step in any direction, without castling.
    bool Attacks(const Board& board, int from, int to) const override;
    std::shared_ptr<Move> GenerateMove(const Board& board, int from, int to) const override;

    // Needs the right, both pieces in place, a clear path and no attack on the king's way. A
    // rook's or king's earlier move shows only through the right.
    bool CanCastleShort(const Board& board) const;
    bool CanCastleLong(const Board& board) const;

private:
    // The files come from White's squares but fit both colours: home is 7 * 8 + 4 = 60 for White
    // and 0 * 8 + 4 = 4 for Black.
    static constexpr int Home = Board::Position(Colour::HomeRank, Board::File(Board::E1));
    static constexpr int ShortCorner = Board::Position(Colour::HomeRank, Board::File(Board::H1));
    static constexpr int LongCorner = Board::Position(Colour::HomeRank, Board::File(Board::A1));

    // `corner` is the rook's square, and its side of the king gives the direction. The right to
    // castle is left to the callers.
    bool CanCastleWith(const Board& board, int corner) const;
};

using WhitePawn = Pawn<WhitePiece>;
using BlackPawn = Pawn<BlackPiece>;
using WhiteKnight = Officer<WhitePiece, PieceKind::Knight>;
using BlackKnight = Officer<BlackPiece, PieceKind::Knight>;
using WhiteBishop = Officer<WhitePiece, PieceKind::Bishop>;
using BlackBishop = Officer<BlackPiece, PieceKind::Bishop>;
using WhiteRook = Officer<WhitePiece, PieceKind::Rook>;
using BlackRook = Officer<BlackPiece, PieceKind::Rook>;
using WhiteQueen = Officer<WhitePiece, PieceKind::Queen>;
using BlackQueen = Officer<BlackPiece, PieceKind::Queen>;
using WhiteKing = King<WhitePiece>;
using BlackKing = King<BlackPiece>;

} // namespace ChessModel
