/*
 * Checks a FEN in two stages and reports the first fault found. The form of the text is tested
 * first, field by field; only a well-formed text is set up as a game, whose pieces and checks are
 * then examined. SplitFields also serves the engine's own, more lenient FEN reading.
 */
#include "chess/rules/Fen.h"

#include "chess/rules/ChessEngine.h"
#include "chess/rules/LocalBoard.h"

#include <algorithm>
#include <charconv>

namespace Rules {
namespace {

constexpr std::size_t FieldCount = 6;

bool IsPlacement(std::string_view field)
{
    int ranks = 1;
    int files = 0;
    for (const char letter : field) {
        // A slash counts only after exactly eight files, so a short or overfull rank cannot be
        // balanced by its neighbour.
        if (letter == '/' && files == BoardSide) {
            ++ranks;
            files = 0;
        } else if (letter >= '1' && letter <= '8') {
            files += letter - '0';
        } else if (Piece::FromFenLetter(letter)) {
            ++files;
        } else {
            return false;
        }
    }
    return ranks == BoardSide && files == BoardSide;
}

bool IsCastlingField(std::string_view field)
{
    const auto isNamed = [field](const Castling& castling) { return field.find(castling.FenLetter) != field.npos; };
    // The count of known letters equals the length only when each is known and none repeats: "KK"
    // finds one letter in two characters and fails. The order is free.
    return field == "-" || std::ranges::count_if(Castlings, isNamed) == std::ssize(field);
}

bool IsEnPassantField(std::string_view field, std::string_view side)
{
    // With White to move, Black has just made the double step, so the square passed over is on
    // rank 6.
    return field == "-" || (field.size() == 2 && c0_convH888(field) && field[1] == (side == "w" ? '6' : '3'));
}

bool IsCounter(std::string_view field)
{
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The end must be reached, so "3x" fails, and a number too large for an int sets the error.
    // The sign test also turns away "-0".
    return error == std::errc() && end == field.data() + field.size() && field.front() != '-';
}

bool IsWellFormed(std::string_view fen)
{
    const auto fields = SplitFields(fen);
    // The size is tested before the fields are indexed. SplitFields skips a leading blank, but the
    // engine reads the placement up to the first blank and would find it empty.
    return fields.size() == FieldCount && !fen.starts_with(' ') && IsPlacement(fields[0]) &&
           (fields[1] == "w" || fields[1] == "b") && IsCastlingField(fields[2]) &&
           IsEnPassantField(fields[3], fields[1]) && IsCounter(fields[4]) && IsCounter(fields[5]);
}

} // namespace

std::optional<FenFault> FindFenFault(std::string_view fen)
{
    if (!IsWellFormed(fen))
        return FenFault::Malformed;

    const ChessEngine game = ChessEngine::FromFEN(std::string(fen));
    const auto entries = ReadEntries(game.c0_position);
    for (const char colour : {White, Black}) {
        if (std::ranges::count(entries, Piece{colour, King}, &Entry::What) != 1)
            return FenFault::KingCount;
    }
    for (const auto& [piece, square] : entries) {
        if (piece.Kind == Pawn && (square.Rank == 1 || square.Rank == BoardSide))
            return FenFault::PawnOnBackRank;
    }
    // By now each side has exactly one king. The side to move could capture a king left in check.
    if (LocalBoard(game).c0_is_check_to_king(ColourOf(-game.c0_sidemoves)))
        return FenFault::WaitingSideInCheck;
    return std::nullopt;
}

std::string_view Describe(FenFault fault)
{
    switch (fault) {
    case FenFault::KingCount:
        return "each side needs exactly one king";
    case FenFault::PawnOnBackRank:
        return "a pawn stands on the first or last rank";
    case FenFault::WaitingSideInCheck:
        return "the side that is not to move is in check";
    default:
        return "the FEN is malformed";
    }
}

std::vector<std::string_view> SplitFields(std::string_view text)
{
    std::vector<std::string_view> fields;
    for (auto start = text.find_first_not_of(' '); start != text.npos; start = text.find_first_not_of(' ', start)) {
        // The fields are views into the text, which must outlive them. For the last field find
        // gives npos, and substr clips the length to the end.
        fields.push_back(text.substr(start, text.find(' ', start) - start));
        start += fields.back().size();
    }
    return fields;
}

} // namespace Rules
