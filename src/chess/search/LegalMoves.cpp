/*
 * Filters the generator's moves by making each one on the board, then collects them or counts the
 * lines they lead to.
 */
#include "chess/search/LegalMoves.h"

#include "chess/search/MoveGenerator.h"

namespace Search {

namespace {

/// Calls `visit(move)` with each legal move made on the board.
template <typename Visit>
void ForEachLegalMove(Board& board, Visit visit)
{
    GenerateMoves<MoveKinds::All>(board, [&](MoveStructs move) {
        if (board.Make(move)) {
            visit(move);
            // The generator goes on reading the board after this callback returns, so the position
            // must be restored by then.
            board.TakeBack();
        }
    });
}

} // namespace

std::vector<MoveStructs> LegalMoves(Board& board)
{
    std::vector<MoveStructs> moves;
    ForEachLegalMove(board, [&](MoveStructs move) { moves.push_back(move); });
    return moves;
}

std::uint64_t Perft(Board& board, int depth)
{
    if (depth <= 0)
        return 1;
    std::uint64_t leaves = 0;
    ForEachLegalMove(board, [&](MoveStructs) { leaves += Perft(board, depth - 1); });
    return leaves;
}

} // namespace Search
