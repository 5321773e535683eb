#include "books/MaterialSearch.h"

#include "chess/search/LegalMoves.h"
#include "chess/search/MoveStack.h"
#include "chess/search/PieceTables.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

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

/// The material that a move wins at once.
int Gain(const Board& board, MoveStructs move)
{
    const int victim = move.bits & MoveStructs::EnPassant ? PAWN : board.PieceAt(move.to);
    return (victim == EMPTY ? 0 : pieceValue[victim]) +
           (move.promote ? pieceValue[move.promote] - pieceValue[PAWN] : 0);
}

/// A search that counts nothing but material, and only asks whether a balance can be reached.
class MaterialSearch
{
public:
    explicit MaterialSearch(Board& board) : _board(board) {}

    /// Whether the side to move can force a balance of at least `target`.
    bool Secures(int target, int depth)
    {
        const int shortfall = target - Balance(_board);
        if (depth <= 0 && shortfall <= 0)
            return true;
        const int ply = _board.Ply();
        if (ply >= MAX_PLY - 1 ||
            !(depth > 0 ? _moves.GeneratePlyMoves(_board) : _moves.GeneratePlyCaptureMoves(_board)))
            throw std::length_error("the position is too rich to search");

        bool hasMove = false;
        const bool isSecured = _moves.VisitInOrder(ply, [&](MoveStructs move) {
            // Past the depth the other side may stop, so a move that leaves a shortfall cannot do.
            const bool isHopeless = depth <= 1 && Gain(_board, move) < shortfall;
            if ((isHopeless && (hasMove || depth <= 0)) || !_board.Make(move))
                return false;
            hasMove = true;
            const bool succeeds = !isHopeless && !Secures(1 - target, depth - 1);
            _board.TakeBack();
            if (succeeds && depth > 0)
                _moves.Reward(move, depth);
            return succeeds;
        });
        const bool isStalemate = depth > 0 && !hasMove && !_board.InCheck(_board.Side());
        return isStalemate ? target <= 0 : isSecured;
    }

private:
    Board& _board;
    MoveStack _moves;
};

} // namespace

bool KeepsMaterial(Board board, MoveStructs move)
{
    // Only a generated move has the flags that making it needs.
    const auto moves = LegalMoves(board);
    const auto generated = std::ranges::find(moves, move);
    const int balance = Balance(board);
    return generated != moves.end() && board.Make(*generated) &&
           !MaterialSearch(board).Secures(1 - balance, BookProofDepth);
}
