/*
 * Plays the hint and the engine's reply in turn until the opponent has no move or the budget is
 * spent.
 */
#include "levels/finder/HintCheck.h"

#include "levels/finder/Positions.h"

using namespace Search;

namespace {

constexpr int HintDepth = 6;
constexpr int OpponentDepth = 3;

} // namespace

bool HintsWin(ChessEngine& engine, Board board, int moveBudget)
{
    for (int made = 0; made < moveBudget; ++made) {
        const std::optional<MoveStructs> hint = Positions::EngineMove(engine, board, HintDepth);
        if (!hint || (hint->promote != 0 && hint->promote != QUEEN))
            return false;
        board = Positions::After(board, *hint);

        const std::optional<MoveStructs> reply = Positions::EngineMove(engine, board, OpponentDepth);
        // With no legal reply the side to move is mated if it is in check, and stalemated if not.
        if (!reply)
            return board.InCheck(board.Side());
        board = Positions::After(board, *reply);
    }
    return false;
}
