/*
 * Turns boards and moves into text, and text back into boards and moves. Moves are not parsed:
 * GetCANMove and GetSANMove have FindLegalMove write out one legal move after another until one
 * gives the wanted text, so writing and reading cannot drift apart. GetFEN is also the base of
 * VerifyState and GetHash, so a change to its output reaches both. GetFENBoard is its reverse and
 * shares the letter tables with it.
 */
#include "chess/model/Utils.h"

#include "chess/model/Move.h"
#include "chess/model/Pieces.h"
#include "chess/rules/Fen.h"

#include <algorithm>
#include <cctype>

namespace ChessModel::Utils {
namespace {

/// White's, then Black's, each in the order of PieceKind.
constexpr std::string_view PieceLetters = "PNBRQKpnbrqk";

// GetFEN walks this table from top to bottom, so the order of the rows is the order of the letters
// in the castling field.
constexpr std::pair<char, bool BoardStatus::*> CastlingRights[] = {
    {'K', &BoardStatus::whiteCouldCastleShort},
    {'Q', &BoardStatus::whiteCouldCastleLong},
    {'k', &BoardStatus::blackCouldCastleShort},
    {'q', &BoardStatus::blackCouldCastleLong},
};

// The lower-case half starts at index 6 of the 12 letters: a knight has index 1, so it gives 'N'
// as it is and 'n' at 1 + 6 = 7.
char LetterOf(PieceKind kind, bool isUpperCase)
{
    return PieceLetters[static_cast<std::size_t>(kind) + (isUpperCase ? 0 : PieceLetters.size() / 2)];
}

std::string PlacementField(const Board& board)
{
    std::string field;
    for (int position = 0; position < Board::SquareNo; ++position) {
        // The slash also ends a run of empty squares. The digit test below looks at the last
        // character alone, so without it a run would go on into the next rank and count past 8.
        if (position > 0 && Board::File(position) == 0)
            field += '/';
        if (const Piece* piece = board[position])
            field += LetterOf(piece->Kind(), piece->IsWhite());
        else if (!field.empty() && std::isdigit(field.back()))
            ++field.back();
        else
            field += '1';
    }
    return field;
}

// Gives what SAN puts between the piece letter and the target when another piece of the same type
// and colour can legally go there too. The file is preferred, the rank is used when the file does
// not decide, and both when neither does: with queens on e4, h4 and h1 that all reach e1, the one
// on h4 shares a rank with the first and a file with the last, so it gets "h4".
std::string Origin(const Board& board, const Move& move)
{
    bool hasRival = false;
    bool sharesFile = false;
    bool sharesRank = false;
    for (const auto& rival : board.GetLegalMoves()) {
        if (rival->to != move.to || rival->from == move.from || board[rival->from] != board[move.from])
            continue;
        hasRival = true;
        sharesFile |= Board::File(rival->from) == Board::File(move.from);
        sharesRank |= Board::Rank(rival->from) == Board::Rank(move.from);
    }

    std::string origin;
    if (hasRival && (!sharesFile || sharesRank))
        origin += GetFileNotation(Board::File(move.from));
    if (sharesFile)
        origin += GetRankNotation(Board::Rank(move.from));
    return origin;
}

// Returns the first legal move that fits, or null. The list is kept in a local so that the
// iterator stays valid until the pointer has been copied out.
std::shared_ptr<Move> FindLegalMove(const Board& board, auto isWanted)
{
    const auto moves = board.GetLegalMoves();
    const auto found = std::ranges::find_if(moves, [&](const auto& move) { return isWanted(*move); });
    return found == moves.end() ? nullptr : *found;
}

} // namespace

const Piece* GetPieceFromChar(char letter)
{
    // Must stay in the order of PieceLetters, since an index found there is used here: 'n' is at
    // 7, and so is the black knight.
    static const std::array pieces{
        Piece::Of<WhitePawn>(),   Piece::Of<WhiteKnight>(), Piece::Of<WhiteBishop>(), Piece::Of<WhiteRook>(),
        Piece::Of<WhiteQueen>(),  Piece::Of<WhiteKing>(),   Piece::Of<BlackPawn>(),   Piece::Of<BlackKnight>(),
        Piece::Of<BlackBishop>(), Piece::Of<BlackRook>(),   Piece::Of<BlackQueen>(),  Piece::Of<BlackKing>(),
    };
    const auto index = PieceLetters.find(letter);
    return index == std::string_view::npos ? nullptr : pieces[index];
}

const Piece* GetPromotionType(bool whiteTurn, char letter)
{
    const Piece* piece = GetPieceFromChar(letter);
    if (!piece || piece->Kind() == PieceKind::Pawn || piece->Kind() == PieceKind::King)
        return nullptr;
    // The letter decides the kind and whiteTurn decides the colour, so 'q' gives the white queen
    // when White is to move.
    return GetPieceFromChar(LetterOf(piece->Kind(), whiteTurn));
}

std::string GetFEN(const Board& board)
{
    const BoardStatus& status = board.Status;
    std::string castling;
    for (const auto& [letter, right] : CastlingRights) {
        if (status.*right)
            castling += letter;
    }
    return PlacementField(board) + (status.whiteTurn ? " w " : " b ") + (castling.empty() ? "-" : castling) + ' ' +
           (status.enPassantTarget ? GetNotation(*status.enPassantTarget) : "-") + ' ' + std::to_string(status.ply) +
           ' ' + std::to_string(status.moves);
}

std::optional<Board> GetFENBoard(std::string_view fen)
{
    // Other faults pass, so an impossible position can still be loaded. The code below indexes six
    // fields and converts numbers with no checks of its own, so it depends on this test coming
    // first.
    if (Rules::FindFenFault(fen) == Rules::FenFault::Malformed)
        return std::nullopt;

    const auto fields = Rules::SplitFields(fen);
    Board board;
    int position = 0;
    // A digit skips that many squares and a slash skips none, because a full rank has already
    // brought the position to the next one: in "8/P7" the pawn lands on 8, and the 7 moves on to
    // 16.
    for (const char letter : fields[0]) {
        if (const Piece* piece = GetPieceFromChar(letter))
            board[position++] = piece;
        else if (letter != '/')
            position += letter - '0';
    }
    board.Status.whiteTurn = fields[1] == "w";
    for (const auto& [letter, right] : CastlingRights)
        board.Status.*right = fields[2].find(letter) != std::string_view::npos;
    // The "-" of a position without a target is not two characters long, so GetPosition gives
    // nothing for it.
    board.Status.enPassantTarget = GetPosition(fields[3]);
    board.Status.ply = std::stoi(std::string(fields[4]));
    board.Status.moves = std::stoi(std::string(fields[5]));
    return board;
}

bool VerifyState(const Board& board)
{
    return Rules::IsPlayableFen(GetFEN(board));
}

std::uint64_t GetHash(const Board& board)
{
    // Works on a copy in which both counters have fixed values, so a position reached again later
    // in the game gets the same hash.
    Board position = board;
    position.Status.ply = 0;
    position.Status.moves = 1;

    // A double step makes a different position only when the pawn can really be taken.
    const auto takesEnPassant = [](const Move& move) { return dynamic_cast<const EnPassantCaptureMove*>(&move); };
    if (board.Status.enPassantTarget && !FindLegalMove(board, takesEnPassant))
        position.Status.enPassantTarget.reset();
    // The standard promises equal results for equal strings only within one run of the program, so
    // this value should not be stored. Different positions can also share a hash.
    return std::hash<std::string>()(GetFEN(position));
}

std::string GetCAN(const Move& move)
{
    std::string can = GetNotation(move.from) + GetNotation(move.to);
    if (const Piece* promotion = move.PromotionType())
        can += LetterOf(promotion->Kind(), false);
    return can;
}

std::shared_ptr<Move> GetCANMove(const Board& board, std::string_view can)
{
    return FindLegalMove(board, [can](const Move& move) { return GetCAN(move) == can; });
}

std::string GetSANBegin(const Board& board, const Move& move)
{
    // Castling comes first, since the king would otherwise be written as an ordinary king move.
    // Positions grow from the a-file to the h-file, so a higher target means the short side.
    if (dynamic_cast<const CastlingMove*>(&move))
        return move.to > move.from ? "O-O" : "O-O-O";
    if (const PieceKind kind = board[move.from]->Kind(); kind != PieceKind::Pawn)
        return LetterOf(kind, true) + Origin(board, move) + (board[move.to] ? "x" : "") + GetNotation(move.to);

    std::string san;
    // A pawn changes file only when it captures, so this also covers en passant, where the target
    // square is empty and a look at board[move.to] would miss the capture.
    if (Board::File(move.from) != Board::File(move.to))
        san += {GetFileNotation(Board::File(move.from)), 'x'};
    san += GetNotation(move.to);
    if (const Piece* promotion = move.PromotionType())
        san += {'=', LetterOf(promotion->Kind(), true)};
    return san;
}

std::string GetSANEnd(const Board& board)
{
    // The side to move is the one that has to answer the move. Leaving here without a check means
    // that a stalemate, which has no legal moves either, gets no mark.
    if (!board.IsKingInCheck(board.Status.whiteTurn))
        return {};
    return board.GetLegalMoves().empty() ? "#" : "+";
}

std::string GetSANIndex(const Board& board)
{
    return std::to_string(board.Status.moves) + (board.Status.whiteTurn ? "." : "...");
}

std::shared_ptr<Move> GetSANMove(const Board& board, std::string_view san)
{
    // Drops check marks and comments, so "Nf3!?" is compared as "Nf3". The rest must be exactly
    // what GetSANBegin writes: castling with zeros, or an origin that is not needed, finds
    // nothing.
    const std::string_view begin = san.substr(0, san.find_first_of("+#!?"));
    return FindLegalMove(board, [&](const Move& move) { return GetSANBegin(board, move) == begin; });
}

std::string GetNotation(int position)
{
    return {GetFileNotation(Board::File(position)), GetRankNotation(Board::Rank(position))};
}

char GetFileNotation(int file)
{
    return static_cast<char>('a' + file);
}

// Ranks count from the top of the board, as in a FEN: rank 0 is '8' and rank 7 is '1'. GetRank is
// the reverse.
char GetRankNotation(int rank)
{
    return static_cast<char>('8' - rank);
}

std::optional<int> GetFile(char letter)
{
    return letter >= 'a' && letter <= 'h' ? std::optional(letter - 'a') : std::nullopt;
}

std::optional<int> GetRank(char digit)
{
    return digit >= '1' && digit <= '8' ? std::optional('8' - digit) : std::nullopt;
}

// For "e3" the file is 4 and the rank is '8' - '3' = 5. Text of another length, or with a
// character out of range, gives nothing.
std::optional<int> GetPosition(std::string_view notation)
{
    if (notation.size() != 2)
        return std::nullopt;
    const auto file = GetFile(notation[0]);
    const auto rank = GetRank(notation[1]);
    return file && rank ? std::optional(Board::Position(*rank, *file)) : std::nullopt;
}

} // namespace ChessModel::Utils
