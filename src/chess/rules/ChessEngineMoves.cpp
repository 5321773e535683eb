/*
 * Answers questions about moves and plays them. The questions turn square names into squares and
 * ask a LocalBoard built from the current state, while playing goes through c0_moveto, which edits
 * the position text in place and keeps the castling and en passant state in step. Played moves are
 * recorded and queued; replayed ones go through ReplayMove, which leaves the recording to its
 * caller but passes the turn itself.
 */
#include "chess/rules/Castling.h"
#include "chess/rules/ChessEngine.h"
#include "chess/rules/LocalBoard.h"

using namespace Rules;

namespace {

bool IsColour(std::string_view text)
{
    return text == "w" || text == "b";
}

} // namespace

bool ChessEngine::c0_D_can_be_moved(std::string_view from, std::string_view to) const
{
    const auto origin = c0_convH888(from);
    const auto target = c0_convH888(to);
    return origin && target && LocalBoard(*this).c0_can_be_moved(*origin, *target);
}

void ChessEngine::c0_move_to(std::string_view from, std::string_view to)
{
    const auto origin = c0_convH888(from);
    const auto target = c0_convH888(to);
    if (origin && target)
        c0_moveto(*origin, *target, true);
}

std::string ChessEngine::c0_get_next_moves()
{
    return ListMoves(ReadEntries(c0_position));
}

std::string ChessEngine::c0_get_next_moves(std::string_view selectPiece)
{
    const auto square = c0_convH888(selectPiece);
    return square ? ListMoves({{PieceAt(*square), *square}}) : std::string();
}

bool ChessEngine::c0_D_is_check_to_king(std::string_view colour) const
{
    // The colour test must come first, because colour[0] needs a text that is not empty.
    return IsColour(colour) && LocalBoard(*this).c0_is_check_to_king(colour[0]);
}

bool ChessEngine::c0_D_is_mate_to_king(std::string_view colour) const
{
    return IsColour(colour) && LocalBoard(*this).c0_is_mate_to_king(colour[0], false);
}

bool ChessEngine::c0_D_is_pate_to_king(std::string_view colour) const
{
    const LocalBoard board(*this);
    // Mate is ruled out explicitly, so the mate and stalemate questions are never both true for
    // one colour.
    return IsColour(colour) && board.c0_is_pate_to_king(colour[0]) && !board.c0_is_mate_to_king(colour[0], false);
}

std::string ChessEngine::c0_D_last_move_was() const
{
    const auto moves = SplitMoveList(c0_moveslist);
    return moves.empty() ? std::string() : std::string(moves.back());
}

void ChessEngine::c0_take_back()
{
    // Cuts the last entry off the end and replays the rest: "e2e4e7e5" loses four characters and
    // "e2e4" is replayed. A promotion entry loses its bracketed suffix as well. An empty list just
    // sets up the start again.
    c0_set_start_position(c0_moveslist.substr(0, c0_moveslist.size() - c0_D_last_move_was().size()));
}

/// With `c0_draw` the move is also recorded and queued. False when there is nothing to move.
bool ChessEngine::c0_moveto(Square from, Square to, bool c0_draw)
{
    const Piece piece = PieceAt(from);
    if (!piece.Kind || from == to)
        return false;

    c0_lastmovepawn = 0;
    if (c0_draw) {
        // Silent castling also leaves its mark here, and without this the mark would be appended
        // to the next recorded move.
        c0_become.clear();
        c0_just_move_piece(from, to);
    }
    // The three helpers look at the target square to detect a capture, a blocked rook or en
    // passant, so they run before it is cleared. Clearing in turn precedes Relocate, or two
    // entries would name one square.
    UpdateRookFlags(piece, from, to);
    if (piece.Kind == King)
        MoveKing(piece, from, to, c0_draw);
    const char kind = piece.Kind == Pawn ? MovePawn(from, to, c0_draw) : piece.Kind;
    c0_clear_at(to);
    Relocate(from, to, kind);

    if (c0_draw) {
        c0_moveslist += c0_convE777(from) + c0_convE777(to);
        c0_and_promote_or_castle();
    }
    return true;
}

void ChessEngine::c0_just_move_piece(Square from, Square to)
{
    c0_moves2do += c0_convE777(from) + c0_convE777(to);
    c0_moving = true;
}

void ChessEngine::c0_and_promote_or_castle()
{
    if (c0_become.empty())
        return;
    const std::string suffix = '[' + c0_become + ']';
    // The move list holds only the king's squares and the mark for castling, while the queue also
    // holds the rook's move.
    c0_moveslist += suffix;
    c0_moves2do += suffix;
}

void ChessEngine::UpdateRookFlags(Piece piece, Square from, Square to)
{
    for (const Castling& castling : Castlings) {
        const Square corner = castling.RookFrom();
        // A rook that arrives counts too, or it would inherit a right that a FEN claimed for an empty corner.
        const bool ownRookMoves = piece == Piece{castling.Colour, Rook} && (from == corner || to == corner);
        if (ownRookMoves || (to == corner && PieceAt(to).Kind))
            this->*castling.RookMoved = true;
    }
}

/// Does what a king's move does besides moving the king.
void ChessEngine::MoveKing(Piece king, Square from, Square to, bool c0_draw)
{
    bool& kingMoved = king.Colour == White ? c0_wKingmoved : c0_bKingmoved;
    // Looked up before the king is marked as moved, since a moved king cannot castle. For e1 to g1
    // the file rises from 5 to 7, which selects the short castling, and the rook goes from h1 to
    // f1.
    const Castling* castling = kingMoved ? nullptr : FindCastling(king, from, to);
    if (castling && PieceAt(castling->RookFrom()) == Piece{king.Colour, Rook} && !PieceAt(castling->RookTo()).Kind) {
        if (c0_draw)
            c0_just_move_piece(castling->RookFrom(), castling->RookTo());
        Relocate(castling->RookFrom(), castling->RookTo(), Rook);
        this->*castling->Castled() = true;
        c0_become = CastlingMark;
    }
    kingMoved = true;
}

/// Does what a pawn's move does besides moving the pawn, and answers the kind of piece that arrives.
char ChessEngine::MovePawn(Square from, Square to, bool c0_draw)
{
    // A diagonal step to an empty square is en passant: from e5 to d6 the pawn on d5 is removed.
    if (from.File != to.File && !PieceAt(to).Kind)
        c0_clear_at({from.Rank, to.File});
    if (IsDoubleStep(from, to))
        c0_lastmovepawn = to.File;
    if (to.Rank != 1 && to.Rank != BoardSide)
        return Pawn;

    // After a replay that ended with castling the wish is "0", which is no piece.
    const char wish = c0_become_from_engine[0];
    const char kind = IsPromotionPiece(wish) ? wish : Queen;
    if (c0_draw)
        c0_become = kind;
    return kind;
}

/// Plays a move-list entry silently and passes the turn.
bool ChessEngine::ReplayMove(std::string_view move)
{
    const auto listed = ListedMove::Parse(move);
    // MovePawn reads the wish, so it is set before the move. An entry without a suffix clears the
    // wish of the one before.
    c0_become_from_engine = listed && listed->Suffix ? fromCharCode(listed->Suffix) : std::string();
    if (!(c0_fischer ? c0_fischer_cstl_move(move, false) : listed && c0_moveto(listed->From, listed->To, false)))
        return false;
    c0_sidemoves = -c0_sidemoves;
    return true;
}

std::string ChessEngine::ListMoves(const std::vector<Entry>& pieces)
{
    const LocalBoard board(*this);
    std::string listing;
    for (const auto& [piece, from] : pieces) {
        if (piece.Colour != ColourOf(c0_sidemoves))
            continue;
        for (const Square to : board.Targets(from)) {
            c0_foundmove = c0_convE777(from) + c0_convE777(to);
            listing.append(c0_foundmove).push_back(',');
        }
    }
    return listing;
}
