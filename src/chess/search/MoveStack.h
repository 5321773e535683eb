#pragma once

#include "chess/search/MoveGenerator.h"

namespace Search {

/// The most moves that the plies of one line may hold together.
inline constexpr int MAX_MOV = 1280;

/// The move lists of every ply of a search, back to back, and the order in which their moves are tried:
/// the principal variation, then captures by victim and attacker, then what has been good elsewhere in the search.
class MoveStack
{
public:
    /// Forgets what earlier searches have learned.
    void ClearHistory();
    /// Notes that the move has improved on its siblings, with that depth left to search.
    void Reward(MoveStructs move, int depth) { heuristicHistory[move.from][move.to] += depth; }

    /// Fill the list of the board's ply. They answer false when that passes `MAX_MOV`, and the search must end.
    [[nodiscard]] bool GeneratePlyMoves(const Board& board);
    [[nodiscard]] bool GeneratePlyCaptureMoves(const Board& board);

    /// Has the move tried first, and answers whether the ply holds it.
    bool Prefer(int ply, MoveStructs move);

    /// Calls `visit(move)` for the ply's moves, best first, until it answers true; answers whether it did.
    template <typename Visit>
    bool VisitInOrder(int ply, Visit visit)
    {
        return QuickSortMoveList(moveIndexList[ply], moveIndexList[ply + 1] - 1, visit);
    }

private:
    struct ValuedMove
    {
        MoveStructs move;
        int score;
    };

    template <MoveKinds Kinds>
    bool Generate(const Board& board);
    int OrderingScore(const Board& board, MoveStructs move) const;

    /// A quicksort that visits each entry as soon as its place is final. Most nodes are cut off after a move or
    /// two, and the rest of their list is then never sorted.
    template <typename Visit>
    bool QuickSortMoveList(int from, int to, Visit& visit)
    {
        // No score is negative, so all that follows a pivot of 0 is 0 too, and sorting would not move it.
        bool restIsSorted = false;
        while (from <= to) {
            const int pivot = restIsSorted || from == to ? from : PartitionMoveList(from, to);
            if (pivot > from && QuickSortMoveList(from, pivot - 1, visit))
                return true;
            if (visit(_entries[pivot].move))
                return true;
            restIsSorted = _entries[pivot].score == 0;
            from = pivot + 1;
        }
        return false;
    }

    int PartitionMoveList(int from, int to);

    /// With room for one more list, so that the limit is tested once a list and not once a move.
    std::array<ValuedMove, MAX_MOV + MostMovesOfAPosition> _entries{};
    /// Where each ply's list begins, and so where the one before it ends.
    std::array<int, MAX_PLY> moveIndexList{};
    std::array<std::array<int, SQUARE_NO>, SQUARE_NO> heuristicHistory{};
};

} // namespace Search
