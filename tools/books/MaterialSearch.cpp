#include "books/MaterialSearch.h"

#include "chess/search/LegalMoves.h"
#include "chess/search/MoveGenerator.h"
#include "chess/search/PieceTables.h"

#include <algorithm>
#include <bit>

using namespace Search;

namespace {

/// The lead in material of the side to move.
int Balance(const Board& board)
{
    const auto worth = [&board](int side) {
        return board.PieceMat(side) + pieceValue[PAWN] * std::popcount(board.Pieces(side, PAWN));
    };
    return worth(board.Side()) - worth(board.XSide());
}

/// Whether the side to move can force a balance of at least `target`.
bool Secures(Board& board, int target, int depth)
{
    if (depth <= 0 && Balance(board) >= target)
        return true;
    if (board.Ply() >= MAX_PLY - 1)
        return false;

    bool hasMove = false;
    bool isSecured = false;
    const auto tryMove = [&](MoveStructs move) {
        if (isSecured || !board.Make(move))
            return;
        hasMove = true;
        isSecured = !Secures(board, 1 - target, depth - 1);
        board.TakeBack();
    };

    // A side that already has enough usually keeps it with any quiet move; one that has not must take something.
    if (Balance(board) < target)
        GenerateMoves<MoveKinds::CapturesAndPromotions>(board, tryMove);
    if (depth <= 0 || isSecured)
        return isSecured;
    GenerateMoves<MoveKinds::All>(board, tryMove);
    return hasMove ? isSecured : !board.InCheck(board.Side()) && target <= 0;
}

} // namespace

bool KeepsMaterial(Board board, MoveStructs move)
{
    // Only a generated move has the flags that making it needs.
    const auto moves = LegalMoves(board);
    const auto generated = std::ranges::find(moves, move);
    const int balance = Balance(board);
    return generated != moves.end() && board.Make(*generated) && !Secures(board, 1 - balance, BookProofDepth);
}
