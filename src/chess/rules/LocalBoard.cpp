/*
 * Decides which moves are legal by decoding the position text into an array and testing moves on
 * it. A move must fit its piece's pattern and then pass a trial on a copy of the board, which
 * shows whether the mover's own king would be attacked; castling has a test of its own. Targets
 * walks outward from a piece and asks c0_can_be_moved about the squares it meets, and
 * c0_is_pate_to_king asks Targets for a colour's pieces.
 */
#include "chess/rules/LocalBoard.h"

#include <algorithm>
#include <cstdlib>
#include <span>

namespace Rules {
namespace {

// Steps are rank first, then file. Targets tries them in table order, so reordering a table
// reorders the move listing.
constexpr Square KnightSteps[] = {{2, 1}, {2, -1}, {1, 2}, {1, -2}, {-1, 2}, {-1, -2}, {-2, 1}, {-2, -1}};
constexpr Square BishopSteps[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr Square RookSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr Square KingSteps[] = {{1, 1}, {1, 0}, {1, -1}, {0, 1}, {0, -1}, {-1, 1}, {-1, 0}, {-1, -1}};
constexpr Square CastlingSteps[] = {{0, -2}, {0, 2}};

constexpr int Sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

LocalBoard::LocalBoard(const RulesState& state) : _state(state)
{
    // If a text holds several kings of a colour, the first one is the king whose safety counts.
    for (const Entry& entry : ReadEntries(state.c0_position)) {
        Put(entry.At, entry.What);
        std::optional<Square>& king = entry.What.Colour == White ? _whiteKing : _blackKing;
        if (entry.What.Kind == King && !king)
            king = entry.At;
    }
}

// Both squares must be on the board, because At indexes the array without a check. A move to the
// piece's own square is refused by the colour test.
bool LocalBoard::c0_can_be_moved(Square from, Square to) const
{
    const Piece piece = At(from);
    if (!piece.Kind || At(to).Colour == piece.Colour)
        return false;
    // Castling comes first because the king's pattern allows a single step only. It skips the
    // trial below, since CanCastle tests the king's squares itself.
    if (const Castling* castling = FindCastling(piece, from, to))
        return !_state.c0_fischer && castling->IsClaimed(_state) && CanCastle(*castling, from, castling->RookFrom());
    return FollowsPattern(from, to) && !c0_is_attacked_king_before_move(from, to);
}

bool LocalBoard::c0_is_check_to_king(char colour) const
{
    const auto king = KingOf(colour);
    return king && IsAttacked(*king, Opponent(colour));
}

bool LocalBoard::c0_is_mate_to_king(char c0_ZKcolor, bool c0_just_mate) const
{
    return (c0_just_mate || c0_is_check_to_king(c0_ZKcolor)) && c0_is_pate_to_king(c0_ZKcolor);
}

bool LocalBoard::c0_is_pate_to_king(char colour) const
{
    return std::ranges::none_of(ReadEntries(_state.c0_position), [&](const Entry& entry) {
        return entry.What.Colour == colour && !Targets(entry.At).empty();
    });
}

std::vector<Square> LocalBoard::Targets(Square from) const
{
    std::vector<Square> targets;
    const auto walk = [&](std::span<const Square> steps, int count) {
        for (const Square step : steps)
            c0_DCN(from, step, count, targets);
    };

    const auto [colour, kind] = At(from);
    if (kind == Pawn) {
        const int forward = Forward(colour);
        walk(std::array<Square, 4>{{{forward, 0}, {2 * forward, 0}, {forward, 1}, {forward, -1}}}, 1);
    }
    if (kind == Knight)
        walk(KnightSteps, 1);
    if (kind == Bishop || kind == Queen)
        walk(BishopSteps, BoardSide);
    if (kind == Rook || kind == Queen)
        walk(RookSteps, BoardSide);
    if (kind == King) {
        walk(KingSteps, 1);
        walk(CastlingSteps, 1);
    }
    return targets;
}

bool LocalBoard::CanCastle(const Castling& castling, Square kingFrom, Square rookFrom) const
{
    const char colour = castling.Colour;
    const int rank = HomeRank(colour);
    if (kingFrom.Rank != rank || rookFrom.Rank != rank || At(kingFrom) != Piece{colour, King} ||
        At(rookFrom) != Piece{colour, Rook})
        return false;

    // Lifting both pieces keeps them from blocking each other's way, and lets an attack along the
    // rank reach the squares behind the king.
    LocalBoard lifted = *this;
    lifted.Put(kingFrom, {});
    lifted.Put(rookFrom, {});

    // With the king on file 5, the rook on 1 and targets 3 and 4, files 1 to 5 must be empty but
    // only 3 to 5 free of attack. The rook may thus pass an attacked file 2.
    const auto [first, last] =
        std::minmax({kingFrom.File, rookFrom.File, castling.KingTargetFile, castling.RookTargetFile});
    const auto [kingFirst, kingLast] = std::minmax(kingFrom.File, castling.KingTargetFile);
    for (Square square{rank, first}; square.File <= last; ++square.File) {
        const bool kingPasses = square.File >= kingFirst && square.File <= kingLast;
        if (!lifted.c0_is_empty(square) || (kingPasses && lifted.IsAttacked(square, Opponent(colour))))
            return false;
    }
    return true;
}

bool LocalBoard::c0_is_empty(Square square) const
{
    return square.IsOnBoard() && !At(square).Kind;
}

bool LocalBoard::c0_is_enemy(Square square, char myColour) const
{
    return square.IsOnBoard() && At(square).Colour == Opponent(myColour);
}

// Looks only at the squares strictly between the two, so adjacent squares give true at once. What
// stands on the last square is left to the caller.
bool LocalBoard::c0_is_emptyline(Square from, Square to) const
{
    const Square step{Sign(to.Rank - from.Rank), Sign(to.File - from.File)};
    Square square = from + step;
    while (square != to && c0_is_empty(square))
        square = square + step;
    return square == to;
}

bool LocalBoard::c0_is_attacked_king_before_move(Square from, Square to) const
{
    const Piece piece = At(from);
    const auto king = KingOf(piece.Colour);
    if (!king)
        return false;

    LocalBoard trial = *this;
    // A pawn that changes file onto an empty square takes en passant, and its victim stands beside
    // it: e5 to d6 removes the pawn on d5. Left there, it could hide an attack along the rank.
    if (piece.Kind == Pawn && from.File != to.File && c0_is_empty(to))
        trial.Put({from.Rank, to.File}, {});
    trial.Put(from, {});
    trial.Put(to, piece);
    // Put does not update the stored king squares, so a king that moves is tested where it lands.
    return trial.IsAttacked(*king == from ? to : *king, Opponent(piece.Colour));
}

void LocalBoard::c0_DCN(Square from, Square step, int count, std::vector<Square>& targets) const
{
    // A refused square does not end the walk: when the king is in check, a nearer square may be
    // illegal while a farther one blocks the attack. An occupied square ends it, after its own
    // test as a capture.
    for (Square to = from + step; count > 0 && to.IsOnBoard(); to = to + step, --count) {
        if (c0_can_be_moved(from, to))
            targets.push_back(to);
        if (!c0_is_empty(to))
            return;
    }
}

bool LocalBoard::FollowsPattern(Square from, Square to) const
{
    const int ranks = std::abs(to.Rank - from.Rank);
    const int files = std::abs(to.File - from.File);
    const bool isStraight = ranks == 0 || files == 0;
    switch (At(from).Kind) {
    case Pawn:
        return FollowsPawnPattern(from, to);
    case Knight:
        return !isStraight && ranks + files == 3;
    case Bishop:
        return ranks == files && c0_is_emptyline(from, to);
    case Rook:
        return isStraight && c0_is_emptyline(from, to);
    case Queen:
        return (isStraight || ranks == files) && c0_is_emptyline(from, to);
    default:
        return ranks <= 1 && files <= 1;
    }
}

bool LocalBoard::FollowsPawnPattern(Square from, Square to) const
{
    const char colour = At(from).Colour;
    const int advance = (to.Rank - from.Rank) * Forward(colour);
    // This is 1 on a pawn's starting rank and 4 where it can take en passant, which is rank 5 for
    // White and rank 4 for Black.
    const int ranksFromHome = std::abs(from.Rank - HomeRank(colour));
    if (from.File == to.File)
        return (advance == 1 || (advance == 2 && ranksFromHome == 1)) && c0_is_emptyline(from, to) && c0_is_empty(to);
    if (advance != 1 || std::abs(to.File - from.File) != 1)
        return false;

    // A FEN may name an en-passant file on which there is no pawn to take.
    const bool isEnPassant = ranksFromHome == 4 && to.File == _state.c0_lastmovepawn &&
                             At({from.Rank, to.File}) == Piece{Opponent(colour), Pawn};
    return isEnPassant || c0_is_enemy(to, colour);
}

// Searches outward from the square for a piece that could strike it. What stands on the square
// itself plays no part, nor does a pin on the attacker.
bool LocalBoard::IsAttacked(Square square, char byColour) const
{
    const auto holds = [&](Square at, char kind) { return at.IsOnBoard() && At(at) == Piece{byColour, kind}; };
    const auto leaps = [&](std::span<const Square> steps, char kind) {
        return std::ranges::any_of(steps, [&](Square step) { return holds(square + step, kind); });
    };
    const auto slides = [&](std::span<const Square> steps, char kind) {
        return std::ranges::any_of(steps, [&](Square step) {
            Square at = square + step;
            while (c0_is_empty(at))
                at = at + step;
            return holds(at, kind) || holds(at, Queen);
        });
    };

    // Pawns strike forwards, so they are sought one rank back: White attacks e4 from d3 or f3.
    const int back = -Forward(byColour);
    return holds(square + Square{back, 1}, Pawn) || holds(square + Square{back, -1}, Pawn) ||
           leaps(KnightSteps, Knight) || leaps(KingSteps, King) || slides(BishopSteps, Bishop) ||
           slides(RookSteps, Rook);
}

} // namespace Rules
