#pragma once

#include <array>
#include <bit>
#include <cstdint>

/// The search engine's squares and pieces, and the geometry of the board as tables made at compile time.
namespace Search {

inline constexpr int LIGHT = 0;
inline constexpr int DARK = 1;

inline constexpr int PAWN = 0;
inline constexpr int KNIGHT = 1;
inline constexpr int BISHOP = 2;
inline constexpr int ROOK = 3;
inline constexpr int QUEEN = 4;
inline constexpr int KING = 5;
/// Both the colour and the piece of a free square.
inline constexpr int EMPTY = 6;

inline constexpr int ColorCount = 2;
inline constexpr int PieceKinds = 6;
inline constexpr int PIECE_TYPE_NO = ColorCount * PieceKinds;

/// Squares run in reading order, as White sees the board: 0 is a8, 7 is h8 and 63 is h1.
inline constexpr int SQUARE_NO = 64;
inline constexpr int BoardWidth = 8;
inline constexpr int NoSquare = -1;
inline constexpr int A8 = 0, B8 = 1, C8 = 2, D8 = 3, E8 = 4, F8 = 5, G8 = 6, H8 = 7;
inline constexpr int A1 = 56, B1 = 57, C1 = 58, D1 = 59, E1 = 60, F1 = 61, G1 = 62, H1 = 63;

constexpr int Opponent(int color)
{
    return color ^ 1;
}
constexpr int Row(int square)
{
    return square >> 3;
}
constexpr int Column(int square)
{
    return square & 7;
}
constexpr int Flip(int square)
{
    return square ^ A1;
}

/// The square as its owner sees it, so that rules written for White serve both colours.
constexpr int Relative(int color, int square)
{
    return color == LIGHT ? square : Flip(square);
}

/// What a pawn's single step adds to its square.
constexpr int Forward(int color)
{
    return color == LIGHT ? -BoardWidth : BoardWidth;
}

/// A set of squares, one bit each.
using SquareSet = std::uint64_t;

constexpr SquareSet Only(int square)
{
    return SquareSet{1} << square;
}
constexpr SquareSet RowSet(int row)
{
    return SquareSet{0xFF} << row * BoardWidth;
}
constexpr SquareSet ColumnSet(int column)
{
    return SquareSet{0x0101010101010101} << column;
}
constexpr int First(SquareSet set)
{
    return std::countr_zero(set);
}
constexpr int Last(SquareSet set)
{
    return SQUARE_NO - 1 - std::countl_zero(set);
}

/// Walks a set from a8 to h1: `for (int square : SquaresOf(set))`.
class SquaresOf
{
public:
    constexpr explicit SquaresOf(SquareSet set) : _rest(set) {}

    constexpr SquaresOf begin() const { return *this; }
    constexpr SquaresOf end() const { return SquaresOf(0); }
    constexpr int operator*() const { return First(_rest); }
    constexpr void operator++() { _rest &= _rest - 1; }
    constexpr bool operator==(const SquaresOf&) const = default;

private:
    SquareSet _rest;
};

/// Steps are counted on a 10 x 12 board, whose border catches whatever leaves the real one.
/// Their order is the order in which moves are generated, and so decides between equally good moves.
inline constexpr std::array KnightSteps{-21, -19, -12, -8, 8, 12, 19, 21};
inline constexpr std::array BishopSteps{-11, -9, 9, 11};
inline constexpr std::array RookSteps{-10, -1, 1, 10};
inline constexpr std::array RoyalSteps{-11, -10, -9, -1, 1, 9, 10, 11};

/// The square one step away, or `NoSquare`.
constexpr int Neighbour(int square, int step)
{
    constexpr int MailboxWidth = 10;
    constexpr int MailboxA8 = 21;
    const int index = MailboxA8 + MailboxWidth * Row(square) + Column(square) + step;
    const int row = index / MailboxWidth - MailboxA8 / MailboxWidth;
    const int column = index % MailboxWidth - MailboxA8 % MailboxWidth;
    const bool onBoard = row >= 0 && row < BoardWidth && column >= 0 && column < BoardWidth;
    return onBoard ? row * BoardWidth + column : NoSquare;
}

using SquareTable = std::array<SquareSet, SQUARE_NO>;

/// For each square, what the steps reach from it on an empty board.
template <std::size_t Count>
constexpr SquareTable ReachTable(const std::array<int, Count>& steps, bool slide)
{
    SquareTable table{};
    for (int from = 0; from < SQUARE_NO; ++from) {
        for (const int step : steps) {
            for (int to = Neighbour(from, step); to != NoSquare; to = slide ? Neighbour(to, step) : NoSquare)
                table[from] |= Only(to);
        }
    }
    return table;
}

inline constexpr std::array PawnReach{ReachTable(std::array{-11, -9}, false), ReachTable(std::array{9, 11}, false)};
inline constexpr SquareTable KnightReach = ReachTable(KnightSteps, false);
inline constexpr SquareTable BishopReach = ReachTable(BishopSteps, true);
inline constexpr SquareTable RookReach = ReachTable(RookSteps, true);
inline constexpr SquareTable KingReach = ReachTable(RoyalSteps, false);

/// The squares strictly between two squares of one line; none for any other pair.
extern const std::array<SquareTable, SQUARE_NO> Between;

} // namespace Search
