/*
 * Converts moves between the engine's squares, the packed numbers of the books and coordinate
 * text. Neither parser sets `promote` or `bits`.
 */
#include "chess/search/MoveStructs.h"

#include "chess/search/Squares.h"

namespace Search {

namespace {

constexpr std::size_t MoveTextLength = 4;
constexpr int BitsPerByte = 8;
constexpr std::string_view PromotionLetters = "nbrq";

} // namespace

MoveStructs MoveStructs::ParseRegularCAN(std::string_view text)
{
    if (text.size() < MoveTextLength)
        return Empty;
    // Characters past the fourth are ignored, so "e7e8q" gives the same move as "e7e8".
    return {static_cast<std::uint8_t>(ParseSquare(text[0], text[1])),
            static_cast<std::uint8_t>(ParseSquare(text[2], text[3]))};
}

MoveStructs MoveStructs::FromBookMove(std::int16_t bookMove)
{
    // The casts keep eight bits each: 0x3424 gives 52 and 36, which is e2 to e4.
    return {static_cast<std::uint8_t>(bookMove >> BitsPerByte), static_cast<std::uint8_t>(bookMove)};
}

std::int16_t MoveStructs::ToBookMove() const
{
    return static_cast<std::int16_t>(from << BitsPerByte | to);
}

std::optional<std::string> MoveStructs::ToString() const
{
    if (*this == Empty)
        return std::nullopt;
    std::string text = SquareName(from) + SquareName(to);
    if (promote >= KNIGHT && promote <= QUEEN)
        text += PromotionLetters[promote - KNIGHT];
    return text;
}

int ParseSquare(char file, char rank)
{
    // Rows count down from rank 8, so 'e' and '2' give 4 + 6 * 8 = 52.
    return (file - 'a') + ('8' - rank) * BoardWidth;
}

std::string SquareName(int square)
{
    return {static_cast<char>('a' + Column(square)), static_cast<char>('8' - Row(square))};
}

} // namespace Search
