#include "chess/search/Board.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace Search {

namespace {

constexpr std::string_view Blanks = " \t\r\n";

/// Leaves room for the half-moves of a search to be added.
constexpr int LargestFifty = std::numeric_limits<int>::max() - MAX_PLY;

/// The row of an en-passant square, as the side that may capture sees it.
constexpr int EnPassantRow = 2;

/// Cuts the text up to the next blank off the front.
std::string_view TakeField(std::string_view& text)
{
    const std::string_view field = text.substr(0, text.find(' '));
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

std::optional<int> ParseNumber(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(Blanks);
    if (start == std::string_view::npos)
        return std::nullopt;
    text = text.substr(start, text.find_last_not_of(Blanks) + 1 - start);
    if (text.starts_with('+'))
        text.remove_prefix(1);

    int number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

} // namespace

bool Board::ParseFEN(std::string_view fen)
{
    const std::string_view placement = TakeField(fen);
    const std::string_view toMove = TakeField(fen);
    const std::string_view castling = TakeField(fen);
    const std::string_view enPassant = TakeField(fen);
    const std::optional<int> halfMoves = ParseNumber(TakeField(fen));
    const std::optional<int> fullMoves = ParseNumber(fen);

    Board board;
    if (!halfMoves || !fullMoves || !board.ReadPlacement(placement))
        return false;
    board.side = toMove.starts_with('w') ? LIGHT : toMove.starts_with('b') ? DARK : side;
    board.ReadCastling(castling);
    board.ReadEnPassant(enPassant);
    board.fifty = std::min(*halfMoves, LargestFifty);
    board.moves = *fullMoves;
    *this = board;
    return true;
}

bool Board::ReadPlacement(std::string_view field)
{
    int square = 0;
    for (const char letter : field) {
        if (letter >= '1' && letter <= '8') {
            square += letter - '0';
        } else if (const std::size_t index = PieceLetters.find(letter); index != std::string_view::npos) {
            if (square == SQUARE_NO)
                return false;
            Put(square++, static_cast<int>(index) / PieceKinds, static_cast<int>(index) % PieceKinds);
        }
        if (square > SQUARE_NO)
            return false;
    }
    return true;
}

// The position editor and the tutorial claim every right, whatever stands on the board.
void Board::ReadCastling(std::string_view field)
{
    for (const CastlingRule& rule : CastlingRules) {
        const bool atHome =
            (Pieces(rule.Color, KING) & Only(rule.KingFrom)) && (Pieces(rule.Color, ROOK) & Only(rule.RookFrom));
        if (atHome && field.find(rule.Letter) != std::string_view::npos)
            castle |= rule.Right;
    }
}

// Without a pawn to capture, taking the capture back would put one on the board.
void Board::ReadEnPassant(std::string_view field)
{
    if (field.size() < 2)
        return;
    const int square = ParseSquare(field[0], field[1]);
    if (square < 0 || square >= SQUARE_NO || Row(Relative(side, square)) != EnPassantRow)
        return;
    if (piece[square] == EMPTY && (Pieces(XSide(), PAWN) & Only(square - Forward(side))))
        ep = square;
}

} // namespace Search
