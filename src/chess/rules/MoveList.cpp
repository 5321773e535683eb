/*
 * Converts between the text of a move list and its entries. SplitMoveList cuts by length alone, so
 * Parse may still refuse a piece of it: "00**" is cut as an entry but names no squares.
 */
#include "chess/rules/MoveList.h"

namespace Rules {
namespace {

constexpr std::size_t PlainLength = 4;
constexpr std::size_t SuffixedLength = 7;

} // namespace

std::optional<ListedMove> ListedMove::Parse(std::string_view text)
{
    const bool hasSuffix = text.size() == SuffixedLength && text[PlainLength] == '[' && text.back() == ']';
    if (text.size() != PlainLength && !hasSuffix)
        return std::nullopt;
    const auto from = c0_convH888(text);
    const auto to = c0_convH888(text.substr(2));
    if (!from || !to)
        return std::nullopt;
    return ListedMove{*from, *to, hasSuffix ? text[PlainLength + 1] : '\0'};
}

std::string ListedMove::Text() const
{
    std::string text = c0_convE777(From) + c0_convE777(To);
    if (Suffix)
        text += {'[', Suffix, ']'};
    return text;
}

std::vector<std::string_view> SplitMoveList(std::string_view list)
{
    std::vector<std::string_view> moves;
    while (!list.empty()) {
        const bool hasSuffix = list.size() > PlainLength && list[PlainLength] == '[';
        // substr stops at the end of the list, so a cut-off last entry comes out short and
        // remove_prefix stays within the text.
        moves.push_back(list.substr(0, hasSuffix ? SuffixedLength : PlainLength));
        list.remove_prefix(moves.back().size());
    }
    return moves;
}

} // namespace Rules
