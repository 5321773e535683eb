#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Rules {

constexpr int BoardSide = 8;

/// The code of the character at `index`, or 0 past the end of the text.
constexpr int charCodeAt(std::string_view text, std::size_t index)
{
    return index < text.size() ? static_cast<unsigned char>(text[index]) : 0;
}

/// A text of the one character with this code.
inline std::string fromCharCode(int code)
{
    return std::string(1, static_cast<char>(code));
}

/// The named square of a rank and a file: rank 2 and file 5 give "e2".
inline std::string c0_convE2(int rank, int file)
{
    return {static_cast<char>('a' - 1 + file), static_cast<char>('0' + rank)};
}

/// The numbered square of a rank and a file, rank digit first: rank 2 and file 5 give "25".
inline std::string c0_conv52(int rank, int file)
{
    return {static_cast<char>('0' + rank), static_cast<char>('0' + file)};
}

/// A rank and a file, each from 1 to 8 on the board; also a step between two squares.
struct Square
{
    int Rank = 0;
    int File = 0;

    constexpr bool IsOnBoard() const { return Rank >= 1 && Rank <= BoardSide && File >= 1 && File <= BoardSide; }
    constexpr char FileLetter() const { return static_cast<char>('a' + File - 1); }
    constexpr char RankDigit() const { return static_cast<char>('0' + Rank); }

    constexpr Square operator+(Square step) const { return {Rank + step.Rank, File + step.File}; }
    constexpr bool operator==(const Square&) const = default;
};

/// The square named by the first two characters: "e2" gives rank 2 and file 5.
constexpr std::optional<Square> c0_convH888(std::string_view name)
{
    // A missing character has the code 0, which puts the square off the board.
    const Square square{charCodeAt(name, 1) - '0', charCodeAt(name, 0) - 'a' + 1};
    return square.IsOnBoard() ? std::optional(square) : std::nullopt;
}

/// The name of a square, as in "e2".
inline std::string c0_convE777(Square square)
{
    return c0_convE2(square.Rank, square.File);
}

/// Whether a pawn that made this move has advanced two squares from its first rank.
constexpr bool IsDoubleStep(Square from, Square to)
{
    return from.File == to.File && ((from.Rank == 2 && to.Rank == 4) || (from.Rank == 7 && to.Rank == 5));
}

} // namespace Rules
