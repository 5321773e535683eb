/*
 * Builds a position from the standard start or a FEN, replays moves on it, and writes it back as a
 * FEN. The position is a text of entries such as "wpa2;", and the small helpers at the end find,
 * add, erase and rewrite entries in it. c0_set_start_position drives the set-up: it loads the
 * start, clears the move list and rebuilds it one replayed entry at a time. Castling rights are
 * kept inverted, as flags that say a king or rook has moved.
 */
#include "chess/rules/Castling.h"
#include "chess/rules/ChessEngine.h"
#include "chess/rules/Fen.h"
#include "chess/rules/LocalBoard.h"

using namespace Rules;

namespace {

// The order matters beyond this text, because the move listing follows it: pawns come first.
constexpr std::string_view StandardStart = "wpa2;wpb2;wpc2;wpd2;wpe2;wpf2;wpg2;wph2;"
                                           "wRa1;wNb1;wBc1;wQd1;wKe1;wBf1;wNg1;wRh1;"
                                           "bpa7;bpb7;bpc7;bpd7;bpe7;bpf7;bpg7;bph7;"
                                           "bRa8;bNb8;bBc8;bQd8;bKe8;bBf8;bNg8;bRh8;";

/// Reads as much as it can: a short rank is left empty, a long one runs on into the next.
std::vector<Entry> ReadPlacement(std::string_view placement)
{
    std::vector<Entry> entries;
    Square square{BoardSide, 1};
    const auto advance = [&square](int files) {
        square.File += files;
        // One wrap is enough: at most 8 is added to a file of at most 8. File 9 becomes file 1 of
        // the rank below.
        if (square.File > BoardSide)
            square = {square.Rank - 1, square.File - BoardSide};
    };

    for (const char letter : placement) {
        if (square.Rank < 1)
            break;
        if (const auto piece = Piece::FromFenLetter(letter))
            entries.push_back({*piece, square});
        // A full rank has already wrapped to file 1, so its slash adds nothing. After "3" the file
        // is 4, and the slash adds 5 to reach file 9, which wraps.
        if (letter == '/')
            advance(square.File == 1 ? 0 : BoardSide + 1 - square.File);
        else if (letter >= '0' && letter <= '9')
            advance(letter == '9' ? 0 : letter - '0');
        else
            advance(1);
    }
    return entries;
}

std::string PlacementField(const LocalBoard& board)
{
    std::string field;
    for (int rank = BoardSide; rank >= 1; --rank) {
        for (int file = 1; file <= BoardSide; ++file) {
            const Piece piece = board.At({rank, file});
            // A run of empty squares is counted by raising its digit in place, so four of them
            // turn "1" into "4". The test for file 1 keeps a run from reaching back over the slash
            // into the rank above.
            if (piece.Kind)
                field += piece.FenLetter();
            else if (file > 1 && !board.At({rank, file - 1}).Kind)
                ++field.back();
            else
                field += '1';
        }
        if (rank > 1)
            field += '/';
    }
    return field;
}

std::string CastlingField(const RulesState& state)
{
    std::string field;
    for (const Castling& castling : Castlings) {
        if (castling.IsClaimed(state))
            field += castling.FenLetter;
    }
    return field.empty() ? "-" : field;
}

void ClearCastlingFlags(RulesState& state)
{
    for (const Castling& castling : Castlings) {
        state.*castling.RookMoved = false;
        state.*castling.KingMoved() = false;
        state.*castling.Castled() = false;
    }
}

} // namespace

ChessEngine ChessEngine::FromFEN(std::string fen)
{
    ChessEngine game;
    // Kept with the game, because taking back a move sets up the position from it again.
    game.c0_start_FEN = std::move(fen);
    game.c0_set_start_position("");
    return game;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the list may be this object's own, which is cleared.
void ChessEngine::c0_set_start_position(std::string c0_mlist)
{
    if (c0_start_FEN.empty()) {
        c0_position = StandardStart;
        c0_sidemoves = 1;
        c0_lastmovepawn = 0;
        ClearCastlingFlags(*this);
    } else {
        c0_set_FEN(c0_start_FEN);
        if (c0_fischer)
            c0_fischer_adjustmoved();
    }
    c0_moving = false;
    c0_become.clear();
    c0_become_from_engine.clear();
    c0_moveslist.clear();

    for (const std::string_view move : SplitMoveList(c0_mlist)) {
        if (!ReplayMove(move))
            break;
        // A silent replay does not record the move, so the list is rebuilt here and holds only
        // entries that were played.
        c0_moveslist += move;
    }
    // The state is handed back to itself; what this changes is that the marks left by the replay
    // in c0_become and c0_become_from_engine are cleared.
    if (!c0_start_FEN.empty())
        c0_set_board_situation(c0_position, c0_wKingmoved, c0_wLRockmoved, c0_wRRockmoved, c0_w00, c0_bKingmoved,
                               c0_bLRockmoved, c0_bRRockmoved, c0_b00, c0_lastmovepawn, c0_moveslist, c0_sidemoves);
}

std::string ChessEngine::GetCurrentFEN() const
{
    // Two entries make one full move: after three the number is 1 + 3 / 2 = 2.
    const std::size_t moveNumber = 1 + SplitMoveList(c0_moveslist).size() / 2;
    return PlacementField(LocalBoard(*this)) + ' ' + ColourOf(c0_sidemoves) + ' ' + CastlingField(*this) + ' ' +
           EnPassantField() + " 0 " + std::to_string(moveNumber) + ' ';
}

std::string ChessEngine::c0_D_what_at(std::string_view square) const
{
    const auto at = c0_convH888(square);
    const Piece piece = at ? PieceAt(*at) : Piece{};
    return piece.Kind ? std::string{piece.Colour, piece.Kind} : std::string();
}

bool ChessEngine::c0_D_is_empty(std::string_view square) const
{
    const auto at = c0_convH888(square);
    return at && FindEntry(c0_position, *at) == std::string::npos;
}

bool ChessEngine::c0_D_is_emptyline(std::string_view from, std::string_view to) const
{
    const auto origin = c0_convH888(from);
    const auto target = c0_convH888(to);
    if (!origin || !target)
        return false;
    const auto sign = [](int difference) { return (difference > 0) - (difference < 0); };
    // Each step moves at most one rank and one file. From a1 to d4 it visits b2 and c3 and then
    // stops at d4 without asking whether that is empty. From a1 to b3 it follows the diagonal past
    // the target and ends at a piece or off the board. Two equal squares give true at once.
    const Square step{sign(target->Rank - origin->Rank), sign(target->File - origin->File)};
    Square square = *origin + step;
    while (square != *target && square.IsOnBoard() && c0_D_is_empty(c0_convE777(square)))
        square = square + step;
    return square == *target;
}

bool ChessEngine::c0_D_is_enemy(std::string_view square, std::string_view mycolor) const
{
    const std::string what = c0_D_what_at(square);
    return !what.empty() && what.substr(0, 1) != mycolor;
}

void ChessEngine::c0_set_FEN(std::string_view fen)
{
    const std::string_view placement = fen.substr(0, fen.find(' '));
    const auto fields = SplitFields(fen.substr(placement.size()));
    // A missing field reads as "-", which means White to move, no castling and no en passant. It
    // also makes front() below valid, as no field is empty.
    const auto field = [&fields](std::size_t index) { return index < fields.size() ? fields[index] : "-"; };

    std::string figures;
    for (const Entry& entry : ReadPlacement(placement))
        figures += entry.Text();
    const std::string_view castling = field(1);
    // A missing letter means that the rook counts as moved. With "Kq" the flags for Q and k are
    // set and the other two stay clear.
    const auto lacks = [castling](char letter) { return castling.find(letter) == std::string_view::npos; };
    const bool kingsMoved = !lacks('-');
    const char enPassantFile = field(2).front();
    // Only the file is kept, counted from 1, so "e3" gives 5.
    const int enPassant = enPassantFile >= 'a' && enPassantFile <= 'h' ? enPassantFile - 'a' + 1 : 0;

    c0_set_board_situation(figures, kingsMoved, lacks('Q'), lacks('K'), false, kingsMoved, lacks('q'), lacks('k'),
                           false, enPassant, c0_moveslist, field(0) == "b" ? -1 : 1);
    c0_fisch_castl_save(castling);
}

void ChessEngine::c0_set_board_situation(std::string_view c0_figlist, bool c0_wK, bool c0_wLR, bool c0_wRR,
                                         bool c0_w_00, bool c0_bK, bool c0_bLR, bool c0_bRR, bool c0_b_00, int c0_elpas,
                                         std::string c0_ml, int c0_s)
{
    // The list may be the position itself, so it is read before the position is cleared.
    const std::vector<Entry> figures = ReadEntries(c0_figlist);
    c0_moving = false;
    c0_position.clear();
    for (const Entry& entry : figures)
        c0_add_piece(entry);
    c0_wKingmoved = c0_wK;
    c0_wLRockmoved = c0_wLR;
    c0_wRRockmoved = c0_wRR;
    c0_w00 = c0_w_00;
    c0_bKingmoved = c0_bK;
    c0_bLRockmoved = c0_bLR;
    c0_bRRockmoved = c0_bRR;
    c0_b00 = c0_b_00;
    c0_lastmovepawn = c0_elpas;
    c0_sidemoves = c0_s;
    c0_moveslist = std::move(c0_ml);
    c0_become.clear();
    c0_become_from_engine.clear();
}

void ChessEngine::c0_add_piece(const Entry& entry)
{
    // The first entry for a square wins. The lookups stop at the first match, so they rely on
    // there being no second one.
    if (FindEntry(c0_position, entry.At) == std::string::npos)
        c0_position += entry.Text();
}

void ChessEngine::c0_clear_at(Square square)
{
    if (const auto at = FindEntry(c0_position, square); at != std::string::npos)
        c0_position.erase(at, Entry::Length);
}

Piece ChessEngine::PieceAt(Square square) const
{
    const auto at = FindEntry(c0_position, square);
    const auto entry = at == std::string::npos ? std::nullopt : Entry::Parse(std::string_view(c0_position).substr(at));
    return entry ? entry->What : Piece{};
}

/// Rewrites an entry where it stands in the text, because the move listing follows the order of the entries.
void ChessEngine::Relocate(Square from, Square to, char kind)
{
    // The colour letter is taken over from the old entry and only kind and square change: a
    // promotion turns "wpe7;" into "wQe8;". The target must have been cleared before.
    if (const auto at = FindEntry(c0_position, from); at != std::string::npos)
        c0_position.replace(at, Entry::Length, Entry{{c0_position[at], kind}, to}.Text());
}

std::string ChessEngine::EnPassantField() const
{
    const auto last = ListedMove::Parse(c0_D_last_move_was());
    // IsDoubleStep sees only the two squares, so the recorded file and the piece that arrived
    // confirm that a pawn moved. For e2e4 the rank is (2 + 4) / 2 = 3, which gives e3.
    if (!last || last->From.File != c0_lastmovepawn || !IsDoubleStep(last->From, last->To) ||
        PieceAt(last->To).Kind != Pawn)
        return "-";
    return c0_convE777(Square{(last->From.Rank + last->To.Rank) / 2, c0_lastmovepawn});
}
