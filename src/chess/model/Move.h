#pragma once

#include "chess/model/Board.h"

namespace ChessModel {

/// A move that makes itself on the board it was generated for, and takes itself back.
class Move
{
public:
    /// A plain move of the piece on `origin`.
    Move(const Board& board, int origin, int target);
    Move(const Move&) = default;
    virtual ~Move() = default;

    virtual void Make(Board& board);
    virtual void TakeBack(Board& board);

    /// The piece that a pawn becomes; null for every other move.
    virtual const Piece* PromotionType() const { return nullptr; }

    BoardStatus before;
    BoardStatus after;
    int from;
    int to;
    /// The piece taken, known once the move has been made.
    const Piece* capture = nullptr;
};

class CastlingMove : public Move
{
public:
    CastlingMove(const Move& kingMove, const Move& rookMove) : Move(kingMove), RookMove(rookMove) {}

    void Make(Board& board) override;
    void TakeBack(Board& board) override;

    Move RookMove;
};

class EnPassantCaptureMove : public Move
{
public:
    explicit EnPassantCaptureMove(const Move& pawnMove) : Move(pawnMove) {}

    void Make(Board& board) override;
    void TakeBack(Board& board) override;

    /// The square of the pawn that is taken.
    int Target() const { return Board::Position(Board::Rank(from), Board::File(to)); }
};

class PromotionMove : public Move
{
public:
    PromotionMove(const Move& pawnMove, const Piece* promotionType) : Move(pawnMove), _promotionType(promotionType) {}

    void Make(Board& board) override;
    void TakeBack(Board& board) override;
    const Piece* PromotionType() const override { return _promotionType; }

private:
    const Piece* _promotionType;
};

} // namespace ChessModel
