#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Search {

/// One move of the search engine.
struct MoveStructs
{
    static constexpr int Capture = 1;
    static constexpr int Castling = 2;
    static constexpr int EnPassant = 4;
    static constexpr int DoubleStep = 8;
    static constexpr int PawnMove = 16;
    static constexpr int Promotion = 32;

    static const MoveStructs Empty;

    std::uint8_t from = 0;
    std::uint8_t to = 0;
    /// The piece that a pawn becomes, `KNIGHT` to `QUEEN`, or 0.
    std::uint8_t promote = 0;
    std::uint8_t bits = 0;

    /// Reads the two squares of a text such as "e2e4"; a shorter text is the empty move.
    static MoveStructs ParseRegularCAN(std::string_view text);

    /// A book move has the from-square in its high byte and the to-square in its low byte.
    static MoveStructs FromBookMove(std::int16_t bookMove);
    std::int16_t ToBookMove() const;

    /// "e2e4" or "e7e8q"; the empty move has no text.
    std::optional<std::string> ToString() const;

    /// The flags follow from the position, so they take no part in the comparison.
    constexpr bool operator==(const MoveStructs& other) const
    {
        return from == other.from && to == other.to && promote == other.promote;
    }
};

inline constexpr MoveStructs MoveStructs::Empty{};

/// The square of a file letter and a rank digit; other characters give a number that may lie off the board.
int ParseSquare(char file, char rank);

/// "a8" for square 0.
std::string SquareName(int square);

} // namespace Search
