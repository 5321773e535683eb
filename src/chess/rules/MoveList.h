#pragma once

#include "chess/rules/Square.h"

#include <vector>

namespace Rules {

/// The suffix letter of a castling move, as in "e1g1[0]".
constexpr char CastlingMark = '0';

/// Chess960 castling has no squares in a move list, only these two texts.
constexpr std::string_view FischerShortCastling = "00**";
constexpr std::string_view FischerLongCastling = "000*";

/// One entry of a move list: "e2e4", or with a suffix letter "e7e8[Q]".
struct ListedMove
{
    Square From;
    Square To;
    char Suffix = 0;

    static std::optional<ListedMove> Parse(std::string_view text);
    std::string Text() const;
};

/// Cuts a move list into its entries: 4 characters each, 7 when the fifth is "[".
std::vector<std::string_view> SplitMoveList(std::string_view list);

} // namespace Rules
