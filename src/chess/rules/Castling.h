#pragma once

#include "chess/rules/PositionText.h"
#include "chess/rules/RulesState.h"

#include <array>

namespace Rules {

constexpr int KingHomeFile = 5;

/// One of the four castlings: its squares, its flags and its names.
struct Castling
{
    char Colour;
    char FenLetter;
    /// The rook's tag in `c0_fischer_cst`.
    std::string_view RookTag;
    int RookFile;
    int KingTargetFile;
    int RookTargetFile;
    bool RulesState::*RookMoved;

    constexpr bool IsLong() const { return RookFile < KingHomeFile; }
    constexpr Square KingFrom() const { return {HomeRank(Colour), KingHomeFile}; }
    constexpr Square KingTo() const { return {HomeRank(Colour), KingTargetFile}; }
    constexpr Square RookFrom() const { return {HomeRank(Colour), RookFile}; }
    constexpr Square RookTo() const { return {HomeRank(Colour), RookTargetFile}; }

    constexpr std::string_view KingTag() const { return Colour == White ? "{wK}" : "{bK}"; }
    constexpr auto KingMoved() const
    {
        return Colour == White ? &RulesState::c0_wKingmoved : &RulesState::c0_bKingmoved;
    }
    constexpr auto Castled() const { return Colour == White ? &RulesState::c0_w00 : &RulesState::c0_b00; }

    /// Whether the flags still allow it, wherever the pieces stand.
    bool IsClaimed(const RulesState& state) const
    {
        return !(state.*Castled() || state.*KingMoved() || state.*RookMoved);
    }
};

/// In the order in which a written FEN names them.
inline constexpr std::array<Castling, 4> Castlings{{
    {White, 'Q', "{wLR}", 1, 3, 4, &RulesState::c0_wLRockmoved},
    {White, 'K', "{wRR}", 8, 7, 6, &RulesState::c0_wRRockmoved},
    {Black, 'q', "{bLR}", 1, 3, 4, &RulesState::c0_bLRockmoved},
    {Black, 'k', "{bRR}", 8, 7, 6, &RulesState::c0_bRRockmoved},
}};

constexpr const Castling& CastlingOf(char colour, bool isLong)
{
    return Castlings[(colour == White ? 0 : 2) + (isLong ? 0 : 1)];
}

/// The castling that a move of this piece between these squares would be, or null.
constexpr const Castling* FindCastling(Piece piece, Square from, Square to)
{
    const Castling& castling = CastlingOf(piece.Colour, to.File < from.File);
    return piece.Kind == King && from == castling.KingFrom() && to == castling.KingTo() ? &castling : nullptr;
}

} // namespace Rules
