/*
 * Translates moves between SAN and the engine's own notation of two squares and a suffix. For
 * reading, ReadSan turns the text into a pattern with open parts, and FindMove looks for a move on
 * the board that fits it. For writing, the text is put together from the board before the move,
 * then the move is played, and the check mark is taken from the position after it. Castling goes
 * its own way in both directions, with a separate branch for Fischer games.
 */
#include "chess/rules/Castling.h"
#include "chess/rules/ChessEngine.h"
#include "chess/rules/LocalBoard.h"

#include <cstdlib>

using namespace Rules;

namespace {

/// What a move in SAN says. A rank or file of 0 is left open.
struct SanPattern
{
    // SAN gives a pawn no letter, so this stays when none is found.
    char Kind = Pawn;
    Square From;
    Square To;
    char Promotion = 0;
};

bool IsFileLetter(char letter)
{
    return letter >= 'a' && letter <= 'h';
}

bool Matches(Square square, Square pattern)
{
    return (!pattern.Rank || pattern.Rank == square.Rank) && (!pattern.File || pattern.File == square.File);
}

bool IsPromotion(Piece piece, Square to)
{
    // A pawn promotes on the home rank of the other side.
    return piece.Kind == Pawn && to.Rank == HomeRank(Opponent(piece.Colour));
}

/// Takes a rank digit, and then a file letter, off the end of the text, where it has them.
Square TakeSquare(std::string& text)
{
    Square square;
    if (!text.empty() && text.back() >= '1' && text.back() <= '8') {
        square.Rank = text.back() - '0';
        text.pop_back();
    }
    if (!text.empty() && IsFileLetter(text.back())) {
        square.File = text.back() - 'a' + 1;
        text.pop_back();
    }
    return square;
}

// Reads from the end, where the target stands, and takes off what it recognises. "Nbxd7+" is first
// cleaned to "Nbd7", then d7 becomes the target, "b" the file of origin, and "N" is left as the
// kind.
std::optional<SanPattern> ReadSan(std::string_view san)
{
    std::string text = ChessEngine::c0_ReplaceAll(std::string(san), "ep", "");
    std::erase_if(text,
                  [](char letter) { return std::string_view("+-xX#!?=").find(letter) != std::string_view::npos; });

    SanPattern pattern;
    // Has to go before the squares are read: in "e8Q" the letter would otherwise hide the target.
    if (!text.empty() && IsPromotionPiece(text.back())) {
        pattern.Promotion = text.back();
        text.pop_back();
    }
    pattern.To = TakeSquare(text);
    pattern.From = TakeSquare(text);
    // One piece letter, a "P" or nothing may be left over. Anything else means that the text was
    // not understood.
    if (text.size() == 1 && (IsPromotionPiece(text[0]) || text[0] == King))
        pattern.Kind = text[0];
    else if (!text.empty() && text != "P")
        return std::nullopt;

    // A pawn's capture may give only the two files, as in "ed".
    const bool isShortCapture = pattern.Kind == Pawn && pattern.From.File && pattern.To.File &&
                                std::abs(pattern.From.File - pattern.To.File) == 1;
    return pattern.To.IsOnBoard() || isShortCapture ? std::optional(pattern) : std::nullopt;
}

// Returns the first fitting move in the order of c0_position, or an empty string. A pattern that
// leaves too much open therefore picks one of several moves without a warning.
std::string FindMove(const RulesState& state, char colour, const SanPattern& pattern)
{
    const LocalBoard board(state);
    for (const auto& [piece, from] : ReadEntries(state.c0_position)) {
        if (piece != Piece{colour, pattern.Kind} || !Matches(from, pattern.From))
            continue;
        for (const Square to : board.Targets(from)) {
            // A promotion letter rules out moves that do not promote. A promotion without a letter
            // still fits and gets no suffix.
            if (Matches(to, pattern.To) && (!pattern.Promotion || IsPromotion(piece, to)))
                return ListedMove{from, to, FindCastling(piece, from, to) ? CastlingMark : pattern.Promotion}.Text();
        }
    }
    return {};
}

/// What tells the moving piece from others of its kind that reach the same square.
std::string Origin(const RulesState& state, const LocalBoard& board, const ListedMove& move)
{
    std::vector<Square> rivals;
    for (const auto& [piece, square] : ReadEntries(state.c0_position)) {
        if (piece == board.At(move.From) && square != move.From && board.c0_can_be_moved(square, move.To))
            rivals.push_back(square);
    }
    if (rivals.empty())
        return {};
    // A file cannot decide here, so the whole square is written: with rooks on a1 and a5, the move
    // to a3 becomes "Ra1-a3". ReadSan drops the hyphen again.
    if (rivals.size() > 1 || rivals.front().File == move.From.File)
        return c0_convE777(move.From) + '-';
    return {move.From.FileLetter()};
}

std::string SanWithoutCheckMark(const RulesState& state, const LocalBoard& board, const ListedMove& move)
{
    const Piece piece = board.At(move.From);
    if (piece.Kind != Pawn)
        return piece.Kind + Origin(state, board, move) + (board.At(move.To).Kind ? "x" : "") + c0_convE777(move.To);

    std::string san;
    // Changing file is what marks a pawn's capture, so en passant gets its "x" although the target
    // is empty.
    if (move.From.File != move.To.File)
        san += {move.From.FileLetter(), 'x'};
    san += c0_convE777(move.To);
    // Without a piece in the suffix the promotion is written as a queen, which suits the moves
    // FindMove returns for SAN that names no piece.
    if (IsPromotion(piece, move.To))
        san += {'=', IsPromotionPiece(move.Suffix) ? move.Suffix : Queen};
    return san;
}

} // namespace

std::string ChessEngine::c0_from_SAN_standard(std::string_view c0_move, std::string_view c0_color47) const
{
    const char colour = c0_color47 == "w" ? White : Black;
    // Outside Fischer games the translation is empty and the usual castling below applies. Within
    // them the answer is final: the mark itself, or nothing if castling is not possible.
    if (const std::string castling = c0_fischer_cst_fCr(c0_move); !castling.empty())
        return CanCastleFischer(colour, castling == FischerLongCastling) ? castling : std::string();

    if (c0_move.starts_with("O-O") || c0_move.starts_with("0-0")) {
        const Castling& castling = CastlingOf(colour, c0_move.starts_with("O-O-O") || c0_move.starts_with("0-0-0"));
        // Looks for castling as the king's move between its two squares, so it has to be among the
        // king's targets. FindMove then adds the castling suffix.
        return FindMove(*this, colour, {King, castling.KingFrom(), castling.KingTo()});
    }
    const auto pattern = ReadSan(c0_move);
    return pattern ? FindMove(*this, colour, *pattern) : std::string();
}

// Also plays the move on this engine, so c0_put_to_PGN calls it on a copy. An empty result means
// that the move was refused before anything changed.
std::string ChessEngine::c0_to_SAN_standard(std::string_view c0_move, std::string_view c0_color47)
{
    const char colour = c0_color47 == "w" ? White : Black;
    if (const std::string san = c0_fischer_cst_tCr(c0_move); !san.empty()) {
        if (!CastleFischer(CastlingOf(colour, c0_move == FischerLongCastling), false))
            return {};
        // CastleFischer does not change the side to move, so it is done here.
        c0_sidemoves = -c0_sidemoves;
        return san;
    }

    const LocalBoard board(*this);
    const auto move = ListedMove::Parse(c0_move);
    if (!move || board.At(move->From).Colour != colour || !board.c0_can_be_moved(move->From, move->To))
        return {};
    const Castling* castling = FindCastling(board.At(move->From), move->From, move->To);
    // The text and the castling are worked out before ReplayMove, because they need the pieces
    // where they stood before the move.
    const std::string san = SanWithoutCheckMark(*this, board, *move);
    ReplayMove(c0_move);

    if (castling)
        return castling->IsLong() ? "O-O-O" : "O-O";
    const std::string opponent(1, Opponent(colour));
    // From here on the position is the one after the move, so the question is whether the
    // opponent's king is attacked. Mate is asked about only once there is a check.
    if (!c0_D_is_check_to_king(opponent))
        return san;
    return san + (c0_D_is_mate_to_king(opponent) ? '#' : '+');
}
