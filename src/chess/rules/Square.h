#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Rules {

constexpr int BoardSide = 8;

/// A rank and a file, each from 1 to 8 on the board; also a step between two squares.
struct Square
{
    int Rank = 0;
    int File = 0;

    /// The square named by the first two characters, as in "e2".
    static constexpr std::optional<Square> FromName(std::string_view name)
    {
        if (name.size() < 2)
            return std::nullopt;
        const Square square{name[1] - '0', name[0] - 'a' + 1};
        return square.IsOnBoard() ? std::optional(square) : std::nullopt;
    }

    constexpr bool IsOnBoard() const { return Rank >= 1 && Rank <= BoardSide && File >= 1 && File <= BoardSide; }
    constexpr char FileLetter() const { return static_cast<char>('a' + File - 1); }
    constexpr char RankDigit() const { return static_cast<char>('0' + Rank); }
    std::string Name() const { return {FileLetter(), RankDigit()}; }

    constexpr Square operator+(Square step) const { return {Rank + step.Rank, File + step.File}; }
    constexpr bool operator==(const Square&) const = default;
};

/// Whether a pawn that made this move has advanced two squares from its first rank.
constexpr bool IsDoubleStep(Square from, Square to)
{
    return from.File == to.File && ((from.Rank == 2 && to.Rank == 4) || (from.Rank == 7 && to.Rank == 5));
}

} // namespace Rules
