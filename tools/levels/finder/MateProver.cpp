/*
 * MatesWithin looks for an attacking move that leaves the defender lost, and IsLostWithin asks it
 * again after each defence with one move fewer, until none is left. Both share one board, on which
 * AnyMove makes and takes back the moves, so it is unchanged when they return. CheckFilter and the
 * remembered defences decide what is tried first.
 */
#include "levels/finder/MateProver.h"

#include "chess/search/LegalMoves.h"
#include "chess/search/MoveGenerator.h"

using namespace Search;

namespace {

/// Whether `holds(move)` is true, with the move made, for any legal move that is `wanted`.
template <typename Wanted, typename Holds>
bool AnyMove(Board& board, Wanted wanted, Holds holds)
{
    bool found = false;
    GenerateMoves<MoveKinds::All>(board, [&](MoveStructs move) {
        // After a success the remaining moves are still generated but passed over. A move that
        // Make refuses needs no TakeBack.
        if (!found && wanted(move) && board.Make(move)) {
            found = holds(move);
            board.TakeBack();
        }
    });
    return found;
}

/// Passes every move that gives check, and few others, without making it.
class CheckFilter
{
public:
    explicit CheckFilter(const Board& board) : _board(board)
    {
        const int side = board.Side();
        const int king = First(board.Pieces(board.XSide(), KING));
        const SquareSet diagonals = BishopReach[king];
        const SquareSet lines = RookReach[king];
        // The entries follow the piece numbers, from pawn to king. A pawn checks from the squares
        // that an enemy pawn on the king's square would attack, and a king gives no check itself.
        _checkingSquares = {PawnReach[board.XSide()][king], KnightReach[king], diagonals, lines, diagonals | lines, 0};
        _toKing = &Between[king];

        for (const int piece : {BISHOP, ROOK, QUEEN}) {
            for (const int slider : SquaresOf(board.Pieces(side, piece) & _checkingSquares[piece])) {
                // With a rook on e1, a knight on e4 and the king on e8, any move of the knight
                // opens the line.
                if (const SquareSet screen = Between[king][slider] & board.Occupied(); std::has_single_bit(screen))
                    _screens |= screen;
            }
        }
    }

    bool operator()(MoveStructs move) const
    {
        // These pass untested, because the check may come from the castled rook, the line opened
        // by the captured pawn or the new piece.
        constexpr int Irregular = MoveStructs::Castling | MoveStructs::EnPassant | MoveStructs::Promotion;
        if ((move.bits & Irregular) || (_screens & Only(move.from)))
            return true;
        return (_checkingSquares[_board.PieceAt(move.from)] & Only(move.to)) &&
               ((*_toKing)[move.to] & _board.Occupied() & ~Only(move.from)) == 0;
    }

private:
    const Board& _board;
    const SquareTable* _toKing;
    /// By piece: where it would give check on an empty board.
    std::array<SquareSet, PieceKinds> _checkingSquares;
    /// The pieces that alone stand between a slider and the king.
    SquareSet _screens = 0;
};

} // namespace

std::optional<ForcedMate> MateProver::Shortest(int longest)
{
    const std::vector<MoveStructs> moves = LegalMoves(_board);
    // Lengths rise from 1, so the first one with a key is the shortest. All moves are tried at
    // that length to collect every key.
    for (int length = 1; length <= longest; ++length) {
        ForcedMate mate{length, {}};
        for (const MoveStructs move : moves) {
            if (!_board.Make(move))
                continue;
            if (IsLostWithin(length - 1))
                mate.Keys.push_back(move);
            _board.TakeBack();
        }
        if (!mate.Keys.empty())
            return mate;
    }
    return std::nullopt;
}

// The attacker is to move.
bool MateProver::MatesWithin(int moves)
{
    const auto wins = [&](MoveStructs) { return IsLostWithin(moves - 1); };
    const CheckFilter mayCheck(_board);
    // The last move must give check to mate, so the other moves are tried only when more than one
    // is left.
    return AnyMove(_board, mayCheck, wins) ||
           (moves > 1 && AnyMove(
                             _board, [&](MoveStructs move) { return !mayCheck(move); }, wins));
}

// The defender is to move, and the attacker has that many moves left.
bool MateProver::IsLostWithin(int moves)
{
    const bool inCheck = _board.InCheck(_board.Side());
    if (moves == 0 && !inCheck)
        return false;

    // Deeper calls use the slots of other plies, so this one stays put during the search below.
    MoveStructs& lastDefence = _lastDefence[_board.Ply()];
    bool canMove = false;
    const auto defends = [&](MoveStructs move) {
        canMove = true;
        if (moves > 0 && MatesWithin(moves))
            return false;
        lastDefence = move;
        return true;
    };
    const auto isLastDefence = [&](MoveStructs move) { return move == lastDefence; };
    const auto isAnother = [&](MoveStructs move) { return move != lastDefence; };
    if (AnyMove(_board, isLastDefence, defends) || AnyMove(_board, isAnother, defends))
        return false;
    // Either every legal move loses, or there is none and it is mate. No move without a check is
    // stalemate, which is no loss.
    return canMove || inCheck;
}
