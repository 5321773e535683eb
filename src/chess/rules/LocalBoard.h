#pragma once

#include "chess/rules/Castling.h"

namespace Rules {

/// The text state decoded into an array for the length of one operation. It answers every question of legality.
class LocalBoard
{
public:
    /// The state must outlive the board, and not change while it is asked.
    explicit LocalBoard(const RulesState& state);

    Piece At(Square square) const { return _squares[IndexOf(square)]; }

    /// Whether the piece on `from` may make this move, whoever's turn it is.
    bool c0_can_be_moved(Square from, Square to) const;

    /// A colour without a king is never in check.
    bool c0_is_check_to_king(char colour) const;

    /// Whether that colour has no legal move and is in check, or need not be with `c0_just_mate`.
    bool c0_is_mate_to_king(char c0_ZKcolor, bool c0_just_mate) const;

    /// Whether that colour has no legal move, in check or not.
    bool c0_is_pate_to_king(char colour) const;

    /// The squares that a piece may move to, in the order of the move listing.
    std::vector<Square> Targets(Square from) const;

    /// Whether king and rook stand on these squares, with a free way for both and a safe one for the king.
    /// The castling flags are the caller's concern. They alone are not enough: a FEN may claim a castling whose rook
    /// is not on its corner, and the king would then leap two squares by itself.
    bool CanCastle(const Castling& castling, Square kingFrom, Square rookFrom) const;

private:
    static constexpr std::size_t IndexOf(Square square) { return (square.Rank - 1) * BoardSide + square.File - 1; }

    void Put(Square square, Piece piece) { _squares[IndexOf(square)] = piece; }
    std::optional<Square> KingOf(char colour) const { return colour == White ? _whiteKing : _blackKing; }

    bool c0_is_empty(Square square) const;
    bool c0_is_enemy(Square square, char myColour) const;
    bool c0_is_emptyline(Square from, Square to) const;
    bool c0_is_attacked_king_before_move(Square from, Square to) const;
    void c0_DCN(Square from, Square step, int count, std::vector<Square>& targets) const;

    bool FollowsPattern(Square from, Square to) const;
    bool FollowsPawnPattern(Square from, Square to) const;
    bool IsAttacked(Square square, char byColour) const;

    const RulesState& _state;
    std::array<Piece, BoardSide * BoardSide> _squares{};
    std::optional<Square> _whiteKing;
    std::optional<Square> _blackKing;
};

} // namespace Rules
