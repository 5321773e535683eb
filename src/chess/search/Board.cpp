#include "chess/search/Board.h"

#include "chess/search/PieceTables.h"

#include <cassert>

namespace Search {

namespace {

/// The rights that survive a move from or to each square.
constexpr auto castleMask = [] {
    constexpr int AllRights = 15;
    std::array<int, SQUARE_NO> mask{};
    mask.fill(AllRights);
    for (const CastlingRule& rule : CastlingRules) {
        mask[rule.KingFrom] &= ~rule.Right;
        mask[rule.RookFrom] &= ~rule.Right;
    }
    return mask;
}();

/// What a piece on a square adds to `Board::Placement`.
constexpr auto PlacementScores = [] {
    constexpr std::array Tables{pawnPcSq, knightPcSq, bishopPcSq};
    std::array<std::array<SquareScores, PieceKinds>, ColorCount> scores{};
    for (int piece = PAWN; piece <= KING; ++piece) {
        for (int square = 0; square < SQUARE_NO; ++square) {
            const int score = pieceValue[piece] + (piece <= BISHOP ? Tables[piece][square] : 0);
            scores[LIGHT][piece][square] = score;
            scores[DARK][piece][Flip(square)] = -score;
        }
    }
    return scores;
}();

/// What a piece adds to `Board::PieceMat`.
constexpr auto PieceMatValues = [] {
    auto values = pieceValue;
    values[PAWN] = 0;
    return values;
}();

const CastlingRule& CastlingRuleOf(MoveStructs move, int side)
{
    return CastlingRules[2 * side + (move.to < move.from ? 1 : 0)];
}

} // namespace

Board::Board()
{
    _color.fill(EMPTY);
    _piece.fill(EMPTY);
}

void Board::Put(int square, int color, int piece)
{
    _color[square] = static_cast<std::int16_t>(color);
    _piece[square] = static_cast<std::int16_t>(piece);
    _byColor[color] |= Only(square);
    _byPiece[piece] |= Only(square);
    pieceMat[color] += PieceMatValues[piece];
    _placement += PlacementScores[color][piece][square];
}

inline void Board::Remove(int square)
{
    const int color = _color[square];
    const int piece = _piece[square];
    _color[square] = _piece[square] = EMPTY;
    _byColor[color] ^= Only(square);
    _byPiece[piece] ^= Only(square);
    pieceMat[color] -= PieceMatValues[piece];
    _placement -= PlacementScores[color][piece][square];
}

inline void Board::Shift(int from, int to)
{
    const std::int16_t color = _color[from];
    const std::int16_t piece = _piece[from];
    _color[to] = color;
    _piece[to] = piece;
    _color[from] = _piece[from] = EMPTY;
    _byColor[color] ^= Only(from) | Only(to);
    _byPiece[piece] ^= Only(from) | Only(to);
    _placement += PlacementScores[color][piece][to] - PlacementScores[color][piece][from];
}

bool Board::MayCastle(const CastlingRule& rule) const
{
    return (Between[rule.KingFrom][rule.RookFrom] & Occupied()) == 0 && !InCheck(_side) &&
           !Attacks(rule.RookTo, XSide()) && !Attacks(rule.KingTo, XSide());
}

bool Board::Make(MoveStructs move)
{
    assert(_ply < MAX_PLY);
    const int mover = _side;
    if (move.bits & MoveStructs::Castling) {
        const CastlingRule& rule = CastlingRuleOf(move, mover);
        if (!MayCastle(rule))
            return false;
        Shift(rule.RookFrom, rule.RookTo);
    }

    const int capture = _piece[move.to];
    _history[_ply++] = {move, capture, _castle, _ep, _fifty};
    _castle &= castleMask[move.from] & castleMask[move.to];
    _ep = move.bits & MoveStructs::DoubleStep ? move.to - Forward(mover) : NoSquare;
    _fifty = move.bits & (MoveStructs::Capture | MoveStructs::PawnMove) ? 0 : _fifty + 1;
    _side = Opponent(mover);

    if (capture != EMPTY)
        Remove(move.to);
    Shift(move.from, move.to);
    if (move.bits & MoveStructs::Promotion) {
        Remove(move.to);
        Put(move.to, mover, move.promote);
    } else if (move.bits & MoveStructs::EnPassant) {
        Remove(move.to - Forward(mover));
    }

    if (InCheck(mover)) {
        TakeBack();
        return false;
    }
    return true;
}

void Board::TakeBack()
{
    assert(_ply > 0);
    const auto [move, capture, castle, ep, fifty] = _history[--_ply];
    _side = XSide();
    _castle = castle;
    _ep = ep;
    _fifty = fifty;

    Shift(move.to, move.from);
    if (capture != EMPTY)
        Put(move.to, XSide(), capture);
    if (move.bits & MoveStructs::Promotion) {
        Remove(move.from);
        Put(move.from, _side, PAWN);
    } else if (move.bits & MoveStructs::EnPassant) {
        Put(move.to - Forward(_side), XSide(), PAWN);
    } else if (move.bits & MoveStructs::Castling) {
        const CastlingRule& rule = CastlingRuleOf(move, _side);
        Shift(rule.RookTo, rule.RookFrom);
    }
}

} // namespace Search
