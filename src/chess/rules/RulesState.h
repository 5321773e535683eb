#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Everything that the rules object knows, as plain text and flags. The names and their order are those of the
/// `ChessState` JSON in a level save.
struct RulesState
{
    /// One entry for each piece, in the order they were set up: "wpa2;wKe1;bQd8;".
    std::string c0_position;
    /// The player's colour: +1 White, -1 Black. Only the match uses it.
    int c0_side = 1;
    /// The side to move. Playing a move leaves it alone: the caller negates it.
    int c0_sidemoves = 1;
    /// Set when a move joins `c0_moves2do`; whoever empties that queue clears it.
    bool c0_moving = false;
    /// Whether the match waits for the player's move. Only the match uses it.
    bool c0_waitmove = false;

    bool c0_wKingmoved = false;
    bool c0_bKingmoved = false;
    /// The left (a-file) or right (h-file) rook has moved or was captured.
    bool c0_wLRockmoved = false;
    bool c0_wRRockmoved = false;
    bool c0_bLRockmoved = false;
    bool c0_bRRockmoved = false;
    /// The side has castled.
    bool c0_w00 = false;
    bool c0_b00 = false;

    /// The file, 1 to 8, of a pawn that has just made a double step; otherwise 0.
    int c0_lastmovepawn = 0;
    /// The suffix letter of the move being played: the promotion piece, or "0" for castling.
    std::string c0_become;
    /// What the next pawn to reach the last rank becomes: Q, R, B or N. Anything else means the queen.
    std::string c0_become_from_engine;
    /// The moves played: "e2e4e7e5", with a suffix in "e7e8[Q]" and "e1g1[0]".
    std::string c0_moveslist;
    /// The piece movements still to be animated. Castling is "e1g1h1f1[0]".
    std::string c0_moves2do;
    /// The last move that a listing found.
    std::string c0_foundmove;
    /// Empty for the standard start. Taking back replays from it, so it must stay for the whole game.
    std::string c0_start_FEN;

    /// Whether castling follows the Chess960 rules.
    bool c0_fischer = false;
    /// The kings and castling rooks of the last FEN: "{wK}wKe1;{bK}bKe8;{wLR}wRa1;".
    std::string c0_fischer_cst;

    /// Whether errors in a PGN's moves are logged in detail.
    bool c0_PG_viewer = true;
    /// The move list of the last PGN read.
    std::string c0_PG_1;
    /// The tags of the last PGN read, without their brackets.
    std::vector<std::string> c0_PGN_header;
    /// Whether the last reading or writing of a PGN failed.
    bool c0_errflag = false;
    std::string PGN_text;
    /// The glossary of numeric annotations, filled on first use.
    std::string c0_NAGs;

    std::string ToJson() const;

    /// Nothing unless the text is a JSON object of such fields with a sound position. Missing fields keep their
    /// initial values.
    static std::optional<RulesState> FromJson(std::string_view text);

    bool operator==(const RulesState&) const = default;
};
