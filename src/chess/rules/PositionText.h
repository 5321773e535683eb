#pragma once

#include "chess/rules/Square.h"

#include <vector>

namespace Rules {

constexpr char White = 'w';
constexpr char Black = 'b';

constexpr char Pawn = 'p';
constexpr char Knight = 'N';
constexpr char Bishop = 'B';
constexpr char Rook = 'R';
constexpr char Queen = 'Q';
constexpr char King = 'K';

constexpr char Opponent(char colour)
{
    return colour == White ? Black : White;
}

/// The colour of a side: +1 is White, -1 is Black.
constexpr char ColourOf(int side)
{
    return side > 0 ? White : Black;
}

/// The rank step of this colour's pawns.
constexpr int Forward(char colour)
{
    return colour == White ? 1 : -1;
}

constexpr int HomeRank(char colour)
{
    return colour == White ? 1 : BoardSide;
}

constexpr bool IsPromotionPiece(char kind)
{
    return kind == Queen || kind == Rook || kind == Bishop || kind == Knight;
}

/// A colour letter and a kind letter; both are zero for an empty square.
struct Piece
{
    char Colour = 0;
    char Kind = 0;

    static std::optional<Piece> FromFenLetter(char letter);
    char FenLetter() const;

    constexpr bool operator==(const Piece&) const = default;
};

/// One entry of a position text, as in "wKe1;".
struct Entry
{
    static constexpr std::size_t Length = 5;

    Piece What;
    Square At;

    static std::optional<Entry> Parse(std::string_view text);
    std::string Text() const;
};

/// The entries of a position text, in its order. Damaged entries are left out.
std::vector<Entry> ReadEntries(std::string_view position);

/// Where the entry of a square begins in a position text, or npos.
std::size_t FindEntry(std::string_view position, Square square);

/// Where the first such piece of a position text stands.
std::optional<Square> FindPiece(std::string_view position, Piece piece);

} // namespace Rules
