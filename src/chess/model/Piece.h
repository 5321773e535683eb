#pragma once

#include "chess/model/Board.h"

namespace ChessModel {

enum class PieceKind
{
    Pawn,
    Knight,
    Bishop,
    Rook,
    Queen,
    King
};

/// A kind of piece in one colour. Pieces hold no state, so each class has one instance, which also stands for the
/// class.
class Piece
{
public:
    template <class Class>
    static const Piece* Of()
    {
        static const Class instance;
        return &instance;
    }

    virtual ~Piece() = default;

    /// Whether the move fits the piece's pattern on this board. The safety of its king is not considered.
    virtual bool MightMove(const Board& board, int from, int to) const = 0;

    virtual bool Attacks(const Board& board, int from, int to) const { return MightMove(board, from, to); }

    /// The move when `MightMove` holds, otherwise null. A pawn that reaches the last rank becomes a queen.
    virtual std::shared_ptr<Move> GenerateMove(const Board& board, int from, int to) const;

    bool IsWhite() const { return _isWhite; }
    PieceKind Kind() const { return _kind; }

protected:
    Piece(bool isWhite, PieceKind kind) : _isWhite(isWhite), _kind(kind) {}

private:
    bool _isWhite;
    PieceKind _kind;
};

/// What the pieces of one colour share.
template <bool White>
class ColouredPiece : public Piece
{
public:
    static constexpr int HomeRank = White ? Board::SideSquareNo - 1 : 0;
    static constexpr int Forward = White ? -1 : 1;

    /// Refuses a move that stays in place or lands on a piece of the same colour.
    bool MightMove(const Board& board, int from, int to) const override
    {
        return from != to && !(board[to] && board[to]->IsWhite() == White);
    }

protected:
    explicit ColouredPiece(PieceKind kind) : Piece(White, kind) {}
};

using WhitePiece = ColouredPiece<true>;
using BlackPiece = ColouredPiece<false>;

} // namespace ChessModel
