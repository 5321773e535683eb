/*
 * Translates pieces and positions to and from their text forms. ReadEntries decodes a whole text
 * through Entry::Parse, while FindEntry compares characters in place and returns an offset into
 * the text.
 */
#include "chess/rules/PositionText.h"

namespace Rules {
namespace {

// The three strings run in parallel: index 1 is N in Kinds, N for White and n for Black. A change
// of order must be made in all of them.
constexpr std::string_view Kinds = "pNBRQK";
constexpr std::string_view WhiteFenLetters = "PNBRQK";
constexpr std::string_view BlackFenLetters = "pnbrqk";

} // namespace

std::optional<Piece> Piece::FromFenLetter(char letter)
{
    if (const auto index = WhiteFenLetters.find(letter); index != std::string_view::npos)
        return Piece{White, Kinds[index]};
    if (const auto index = BlackFenLetters.find(letter); index != std::string_view::npos)
        return Piece{Black, Kinds[index]};
    return std::nullopt;
}

char Piece::FenLetter() const
{
    // A kind that is not in Kinds, such as the zero of an empty square, makes at throw
    // std::out_of_range.
    return (Colour == White ? WhiteFenLetters : BlackFenLetters).at(Kinds.find(Kind));
}

std::optional<Entry> Entry::Parse(std::string_view text)
{
    if (text.size() < Length || (text[0] != White && text[0] != Black) || Kinds.find(text[1]) == std::string_view::npos)
        return std::nullopt;
    const auto square = c0_convH888(text.substr(2));
    if (!square)
        return std::nullopt;
    return Entry{{text[0], text[1]}, *square};
}

std::string Entry::Text() const
{
    return {What.Colour, What.Kind, At.FileLetter(), At.RankDigit(), ';'};
}

std::vector<Entry> ReadEntries(std::string_view position)
{
    std::vector<Entry> entries;
    entries.reserve(position.size() / Entry::Length);
    // The step is a whole entry even after a damaged one, so one missing character also spoils the
    // entries behind it.
    for (std::size_t at = 0; at < position.size(); at += Entry::Length) {
        if (const auto entry = Entry::Parse(position.substr(at)))
            entries.push_back(*entry);
    }
    return entries;
}

std::size_t FindEntry(std::string_view position, Square square)
{
    // In "wKe1;bQd8;" the square d8 gives offset 5.
    for (std::size_t at = 0; at + Entry::Length <= position.size(); at += Entry::Length) {
        if (position[at + 2] == square.FileLetter() && position[at + 3] == square.RankDigit())
            return at;
    }
    return std::string_view::npos;
}

std::optional<Square> FindPiece(std::string_view position, Piece piece)
{
    for (const Entry& entry : ReadEntries(position)) {
        if (entry.What == piece)
            return entry.At;
    }
    return std::nullopt;
}

} // namespace Rules
