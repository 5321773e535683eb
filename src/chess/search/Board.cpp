/*
 * Holds the position that the search plays moves on, in three forms at once: arrays by square, bit
 * sets by colour and kind, and running material and placement scores. Put, Remove and Shift keep
 * these in step, so changes to pieces must go through them. Make records in history what a move
 * destroys, and TakeBack restores it, last move first.
 */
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
        // The masks accumulate, so a king's square loses the rights of both its castlings.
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
            // Only the first three kinds have a table; the test keeps the index within Tables.
            // Dark scores are negated on the flipped square, so a mirrored position adds up to
            // zero.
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
    // Relies on the order of CastlingRules: two for each side, first the one whose king moves to a
    // higher square. Side 1 moving to a lower square gives index 3.
    return CastlingRules[2 * side + (move.to < move.from ? 1 : 0)];
}

} // namespace

Board::Board()
{
    color.fill(EMPTY);
    piece.fill(EMPTY);
}

// The square must be empty, or the old piece would stay in the bit sets and scores.
void Board::Put(int square, int owner, int kind)
{
    color[square] = static_cast<std::int16_t>(owner);
    piece[square] = static_cast<std::int16_t>(kind);
    _byColor[owner] |= Only(square);
    _byPiece[kind] |= Only(square);
    pieceMat[owner] += PieceMatValues[kind];
    _placement += PlacementScores[owner][kind][square];
}

// The square must hold a piece, because its owner and kind serve as array indexes.
inline void Board::Remove(int square)
{
    const int owner = color[square];
    const int kind = piece[square];
    color[square] = piece[square] = EMPTY;
    _byColor[owner] ^= Only(square);
    _byPiece[kind] ^= Only(square);
    pieceMat[owner] -= PieceMatValues[kind];
    _placement -= PlacementScores[owner][kind][square];
}

// The target must be empty, so a capture needs Remove first. Material stays as it is; only the
// placement score changes.
inline void Board::Shift(int from, int to)
{
    const std::int16_t owner = color[from];
    const std::int16_t kind = piece[from];
    color[to] = owner;
    piece[to] = kind;
    color[from] = piece[from] = EMPTY;
    _byColor[owner] ^= Only(from) | Only(to);
    _byPiece[kind] ^= Only(from) | Only(to);
    _placement += PlacementScores[owner][kind][to] - PlacementScores[owner][kind][from];
}

// Does not consult the rights in castle, so a castling move must be offered only while its right
// lasts.
bool Board::MayCastle(const CastlingRule& rule) const
{
    return (Between[rule.KingFrom][rule.RookFrom] & Occupied()) == 0 && !InCheck(side) &&
           !Attacks(rule.RookTo, XSide()) && !Attacks(rule.KingTo, XSide());
}

// Returns false with the position unchanged if the move is illegal, so TakeBack must follow only a
// successful Make. Castling is tested before anything changes; other moves are played first and
// undone if they leave the mover's king in check.
bool Board::Make(MoveStructs move)
{
    assert(ply < MAX_PLY);
    const int mover = side;
    if (move.bits & MoveStructs::Castling) {
        const CastlingRule& rule = CastlingRuleOf(move, mover);
        if (!MayCastle(rule))
            return false;
        Shift(rule.RookFrom, rule.RookTo);
    }

    const int capture = piece[move.to];
    history[ply++] = {move, capture, castle, ep, fifty};
    // The target square counts too, so capturing a rook on its corner ends that castling right.
    castle &= castleMask[move.from] & castleMask[move.to];
    ep = move.bits & MoveStructs::DoubleStep ? move.to - Forward(mover) : NoSquare;
    fifty = move.bits & (MoveStructs::Capture | MoveStructs::PawnMove) ? 0 : fifty + 1;
    side = Opponent(mover);

    if (capture != EMPTY)
        Remove(move.to);
    Shift(move.from, move.to);
    if (move.bits & MoveStructs::Promotion) {
        Remove(move.to);
        Put(move.to, mover, move.promote);
    } else if (move.bits & MoveStructs::EnPassant) {
        // The target square was empty, so capture holds EMPTY and the pawn taken en passant is
        // removed here.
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
    assert(ply > 0);
    const auto [move, capture, lastCastle, lastEp, lastFifty] = history[--ply];
    // The side is switched back first, so below this line side is the mover and XSide the owner of
    // a captured piece.
    side = XSide();
    castle = lastCastle;
    ep = lastEp;
    fifty = lastFifty;

    // The mover must leave the square before the captured piece returns to it. A promoted piece
    // goes back as it is and is then exchanged for a pawn.
    Shift(move.to, move.from);
    if (capture != EMPTY)
        Put(move.to, XSide(), capture);
    if (move.bits & MoveStructs::Promotion) {
        Remove(move.from);
        Put(move.from, side, PAWN);
    } else if (move.bits & MoveStructs::EnPassant) {
        Put(move.to - Forward(side), XSide(), PAWN);
    } else if (move.bits & MoveStructs::Castling) {
        const CastlingRule& rule = CastlingRuleOf(move, side);
        Shift(rule.RookTo, rule.RookFrom);
    }
}

} // namespace Search
