#pragma once

#include "chess/rules/MoveList.h"
#include "chess/rules/PositionText.h"
#include "chess/rules/RulesState.h"

#include <functional>

namespace Rules {
struct Castling;
}

/// The rules of one game: its position, the legal moves, check, mate and stalemate, FEN, SAN and PGN.
///
/// Squares are named "a1" to "h8" and colours "w" and "b". No text, however malformed, makes an operation fail:
/// a question about it is answered with false or an empty text, and a move of it is not played.
class ChessEngine : public RulesState
{
public:
    using Log = std::function<void(const std::string&)>;

    ChessEngine() = default;
    explicit ChessEngine(RulesState state) : RulesState(std::move(state)) {}

    /// A game set up at this FEN, or at the standard start when it is empty.
    static ChessEngine FromFEN(std::string fen);

    // The position

    /// Sets up `c0_start_FEN` and replays a move list on it, without testing legality or queueing animations.
    /// The list ends before the first entry that cannot be played at all.
    void c0_set_start_position(std::string c0_mlist);

    /// The castling letters come in the order QKqk, the half-move clock is always 0, the move number counts from
    /// the start of this game, and a blank ends the text.
    std::string GetCurrentFEN() const;

    /// The colour and kind on a square ("wK", "bp"), or an empty text.
    std::string c0_D_what_at(std::string_view square) const;

    /// Whether no piece stands on the named square; false for a name that is not on the board.
    bool c0_D_is_empty(std::string_view square) const;

    /// Whether a piece of another colour than `mycolor` ("w" or "b") stands on the square.
    bool c0_D_is_enemy(std::string_view square, std::string_view mycolor) const;

    /// Whether every square strictly between two squares of one line is empty. A square that does not lie on a line
    /// with the first is never reached, and answers false.
    bool c0_D_is_emptyline(std::string_view from, std::string_view to) const;

    // Moves

    /// Whether the piece on `from` may make this move, whoever's turn it is.
    bool c0_D_can_be_moved(std::string_view from, std::string_view to) const;

    /// Plays, records and queues a move. The caller tests it first and negates `c0_sidemoves` afterwards.
    void c0_move_to(std::string_view from, std::string_view to);

    /// Every legal move of the side to move, as in "e2e3,e2e4,". A promotion is listed once.
    std::string c0_get_next_moves();

    /// The same for the piece on one square.
    std::string c0_get_next_moves(std::string_view selectPiece);

    bool c0_D_is_check_to_king(std::string_view colour) const;
    bool c0_D_is_mate_to_king(std::string_view colour) const;

    /// Whether that colour is stalemated.
    bool c0_D_is_pate_to_king(std::string_view colour) const;

    /// The last entry of the move list, as in "e2e4" or "e7e8[Q]", or an empty text.
    std::string c0_D_last_move_was() const;

    /// Drops the last move and rebuilds the position, the side to move included.
    void c0_take_back();

    // Notation

    /// The quote around a PGN tag's value, which reading the tags drops.
    static constexpr char c0_peka = '"';

    /// Where errors in a PGN are reported. Without one they go to standard error.
    void SetLog(Log log) { _log = std::move(log); }

    /// The move list of a PGN game; on an error `c0_errflag` is set and the moves before it are given.
    std::string c0_get_moves_from_PGN(std::string c0_PGN_str);

    /// Reads `PGN_text`: its tags into `c0_PGN_header`, its moves into `c0_PG_1`.
    void c0_PG_gettable();

    /// Reads the move text of a PGN game into `c0_PG_1`. True when it met an error.
    bool c0_PG_parseString(std::string_view str);

    /// The PGN of a move list, or of this game when the list is empty. A move that cannot be written sets
    /// `c0_errflag` and ends the text.
    std::string c0_put_to_PGN(std::string_view c0_moves_str);

    /// The move-list entry for a move in SAN; empty when no legal move matches.
    std::string c0_from_SAN_standard(std::string_view c0_move, std::string_view c0_color47) const;

    /// The SAN of a move-list entry, which is played silently and passes the turn; empty when it is not legal.
    std::string c0_to_SAN_standard(std::string_view c0_move, std::string_view c0_color47);

    /// The text between "[tag]" and "[/tag]".
    static std::string c0_get_tag(std::string_view str, std::string_view tag);

    /// Turns each web link into an HTML anchor.
    static std::string c0_ReplUrl(std::string_view str);

    /// Replaces until no occurrence is left; only once over when the replacement contains the text sought.
    static std::string c0_ReplaceAll(std::string Source, std::string_view stringToFind,
                                     std::string_view stringToReplace);

    /// Appends the glossary of numeric annotations to `c0_NAGs`.
    void c0_NAGs_define();

    // Chess960

    /// Records the kings, and the rooks that a FEN's castling field names, in `c0_fischer_cst`.
    void c0_fisch_castl_save(std::string_view castlingField);

    /// Clears the castling flags of each side whose king and a rook are recorded.
    void c0_fischer_adjustmoved();

    /// Plays a move-list entry, Chess960 castling included, for the side to move. False when it cannot be played.
    bool c0_fischer_cstl_move(std::string_view move, bool c0_draw);

    /// The move-list entry for castling in SAN under Chess960 rules; otherwise empty.
    std::string c0_fischer_cst_fCr(std::string_view c0_move) const;

    /// The SAN for such an entry; otherwise empty.
    std::string c0_fischer_cst_tCr(std::string_view c0_move) const;

private:
    void c0_set_FEN(std::string_view fen);
    void c0_set_board_situation(std::string_view c0_figlist, bool c0_wK, bool c0_wLR, bool c0_wRR, bool c0_w_00,
                                bool c0_bK, bool c0_bLR, bool c0_bRR, bool c0_b_00, int c0_elpas, std::string c0_ml,
                                int c0_s);
    void c0_add_piece(const Rules::Entry& entry);
    void c0_clear_at(Rules::Square square);
    Rules::Piece PieceAt(Rules::Square square) const;
    void Relocate(Rules::Square from, Rules::Square to, char kind);
    std::string EnPassantField() const;

    bool c0_moveto(Rules::Square from, Rules::Square to, bool c0_draw);
    void c0_just_move_piece(Rules::Square from, Rules::Square to);
    void c0_and_promote_or_castle();
    void UpdateRookFlags(Rules::Piece piece, Rules::Square from, Rules::Square to);
    void MoveKing(Rules::Piece king, Rules::Square from, Rules::Square to, bool c0_draw);
    char MovePawn(Rules::Square from, Rules::Square to, bool c0_draw);
    /// Nobody is asked anything: every question is answered yes.
    static bool window_confirm(const std::string& /*text*/) { return true; }
    bool ReplayMove(std::string_view move);
    std::string ListMoves(const std::vector<Rules::Entry>& pieces);

    std::optional<Rules::Square> RecordedSquare(std::string_view tag) const;
    bool CanCastleFischer(char colour, bool isLong) const;
    bool CastleFischer(const Rules::Castling& castling, bool c0_draw);

    void ReadTag(const std::string& tag);
    void Report(const std::string& message) const;

    Log _log;
};
