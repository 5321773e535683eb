#include "chess/search/MoveStack.h"

#include <cassert>

namespace Search {

namespace {

constexpr int PrincipalVariationScore = 10'000'000;
constexpr int CaptureScore = 1'000'000;
/// Makes the piece won count for more than the piece that wins it.
constexpr int GainWeight = 10;

} // namespace

void MoveStack::ClearHistory()
{
    heuristicHistory = {};
}

inline int MoveStack::OrderingScore(const Board& board, MoveStructs move) const
{
    if (move.bits & MoveStructs::Promotion)
        return CaptureScore + GainWeight * move.promote;
    // The square decides, not the flag: en passant ranks as a quiet move, and castling onto a piece as a capture.
    // Such castling is never played, but its place in the list shifts the others.
    if (board.PieceAt(move.to) != EMPTY)
        return CaptureScore + GainWeight * board.PieceAt(move.to) - board.PieceAt(move.from);
    return heuristicHistory[move.from][move.to];
}

// Flattened: with the generator inlined, the flags of most moves are constants and the cursor stays in a register.
template <MoveKinds Kinds>
[[gnu::flatten]] bool MoveStack::Generate(const Board& board)
{
    const int ply = board.Ply();
    assert(ply + 1 < MAX_PLY);
    int end = moveIndexList[ply];
    GenerateMoves<Kinds>(board, [&](MoveStructs move) { _entries[end++] = {move, OrderingScore(board, move)}; });
    moveIndexList[ply + 1] = end;
    return end <= MAX_MOV;
}

bool MoveStack::GeneratePlyMoves(const Board& board)
{
    return Generate<MoveKinds::All>(board);
}

bool MoveStack::GeneratePlyCaptureMoves(const Board& board)
{
    return Generate<MoveKinds::CapturesAndPromotions>(board);
}

bool MoveStack::Prefer(int ply, MoveStructs move)
{
    for (int index = moveIndexList[ply]; index < moveIndexList[ply + 1]; ++index) {
        if (_entries[index].move == move) {
            _entries[index].score += PrincipalVariationScore;
            return true;
        }
    }
    return false;
}

// The exact swaps decide the order of equal scores, and with it which of two equally good moves is played.
int MoveStack::PartitionMoveList(int from, int to)
{
    const int pivot = _entries[from].score;
    int left = from + 1;
    int right = to;
    while (left <= right) {
        while (left <= right && _entries[left].score > pivot)
            ++left;
        while (right >= left && _entries[right].score <= pivot)
            --right;
        if (left < right)
            std::swap(_entries[left++], _entries[right--]);
    }
    std::swap(_entries[from], _entries[right]);
    return right;
}

} // namespace Search
