#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Rules {

inline constexpr std::string_view StartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

enum class FenFault
{
    /// Not six sound fields, with eight ranks of eight squares in the first.
    Malformed,
    /// A side has no king, or several.
    KingCount,
    PawnOnBackRank,
    /// The side that is not to move is in check.
    WaitingSideInCheck
};

/// Why a game cannot start from this FEN; nothing when it can. Castling rights without their pieces and spare blanks
/// are no faults, and neither is a position in which the side to move has no move.
std::optional<FenFault> FindFenFault(std::string_view fen);

inline bool IsPlayableFen(std::string_view fen)
{
    return !FindFenFault(fen);
}

/// A phrase for a developer to read, as in "a pawn stands on the first or last rank".
std::string_view Describe(FenFault fault);

/// The runs of a text that blanks separate.
std::vector<std::string_view> SplitFields(std::string_view text);

} // namespace Rules
