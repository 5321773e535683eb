#pragma once

#include "chess/search/MoveStructs.h"
#include "chess/search/Squares.h"

namespace Search {

/// The most half-moves that can be made on a board before one is taken back.
inline constexpr int MAX_PLY = 32;

/// One of the four ways to castle.
struct CastlingRule
{
    int Right;
    char Letter;
    int Color;
    int KingFrom;
    int KingTo;
    int RookFrom;
    int RookTo;
};

inline constexpr std::array<CastlingRule, 4> CastlingRules{{
    {1, 'K', LIGHT, E1, G1, H1, F1},
    {2, 'Q', LIGHT, E1, C1, A1, D1},
    {4, 'k', DARK, E8, G8, H8, F8},
    {8, 'q', DARK, E8, C8, A8, D8},
}};

/// The letters of a FEN, at colour x `PieceKinds` + piece.
inline constexpr std::string_view PieceLetters = "PNBRQKpnbrqk";

/// The search engine's position, on which moves are made and taken back in place.
///
/// Beside the two arrays it keeps the same pieces as sets, and running sums of their worth, so that neither the
/// move generator nor the evaluation has to scan the squares.
class Board
{
public:
    Board();

    /// Sets up a position at ply 0. A malformed text answers false and leaves the board as it was.
    /// Castling rights and an en-passant square that the pieces do not bear out are dropped.
    [[nodiscard]] bool ParseFEN(std::string_view fen);

    /// Makes a generated move. An illegal one answers false and changes nothing.
    [[nodiscard]] bool Make(MoveStructs move);
    void TakeBack();

    /// Whether a piece of colour `side` attacks the square.
    bool Attacks(int square, int side) const { return Attackers(square, side) != 0; }
    SquareSet Attackers(int square, int side) const;

    /// A side without a king counts as being in check.
    bool InCheck(int side) const;

    /// The key of the position in the opening books; never negative.
    std::int32_t GetHashCode() const;

    int ColorAt(int square) const { return color[square]; }
    int PieceAt(int square) const { return piece[square]; }
    SquareSet Pieces(int color) const { return _byColor[color]; }
    SquareSet Pieces(int color, int piece) const { return _byColor[color] & _byPiece[piece]; }
    SquareSet Occupied() const { return _byColor[LIGHT] | _byColor[DARK]; }

    int Side() const { return side; }
    int XSide() const { return Opponent(side); }
    /// The sum of the `CastlingRule::Right` values that remain.
    int Castle() const { return castle; }
    /// The square that a pawn has just passed over, or `NoSquare`.
    int Ep() const { return ep; }
    /// Half-moves since the last capture or pawn move.
    int Fifty() const { return fifty; }
    /// Half-moves made since the position was set up.
    int Ply() const { return ply; }
    /// The full-move number of the position that was set up.
    int Moves() const { return moves; }
    MoveStructs MoveMadeAt(int ply) const { return history[ply].move; }

    /// The value of a side's pieces, without its pawns.
    int PieceMat(int color) const { return pieceMat[color]; }
    /// White's lead in the terms that depend on one piece alone: its value and, up to a bishop, its square.
    int Placement() const { return _placement; }

private:
    /// What is needed to take a move back.
    struct HistoryMove
    {
        MoveStructs move;
        int capture;
        int castle;
        int ep;
        int fifty;
    };

    void Put(int square, int color, int piece);
    void Remove(int square);
    void Shift(int from, int to);
    bool MayCastle(const CastlingRule& rule) const;

    bool ReadPlacement(std::string_view field);
    void ReadCastling(std::string_view field);
    void ReadEnPassant(std::string_view field);

    std::array<std::int16_t, SQUARE_NO> color;
    std::array<std::int16_t, SQUARE_NO> piece;
    std::array<SquareSet, ColorCount> _byColor{};
    std::array<SquareSet, PieceKinds> _byPiece{};
    std::array<int, ColorCount> pieceMat{};
    int _placement = 0;

    int side = LIGHT;
    int castle = 0;
    int ep = NoSquare;
    int fifty = 0;
    int ply = 0;
    int moves = 1;
    std::array<HistoryMove, MAX_PLY> history{};
};

inline SquareSet Board::Attackers(int square, int side) const
{
    const SquareSet leapers = (PawnReach[Opponent(side)][square] & _byPiece[PAWN]) |
                              (KnightReach[square] & _byPiece[KNIGHT]) | (KingReach[square] & _byPiece[KING]);
    const SquareSet sliders = (BishopReach[square] & (_byPiece[BISHOP] | _byPiece[QUEEN])) |
                              (RookReach[square] & (_byPiece[ROOK] | _byPiece[QUEEN]));
    SquareSet attackers = leapers & _byColor[side];
    for (const int from : SquaresOf(sliders & _byColor[side]))
        attackers |= (Between[square][from] & Occupied()) == 0 ? Only(from) : 0;
    return attackers;
}

inline bool Board::InCheck(int side) const
{
    const SquareSet kings = Pieces(side, KING);
    return kings == 0 || Attacks(First(kings), Opponent(side));
}

} // namespace Search
