#include "chess/search/PawnStructure.h"

#include <algorithm>

namespace Search {

namespace {

constexpr int DOUBLED_PAWN_PENALTY = 10;
constexpr int ISOLATED_PAWN_PENALTY = 20;
constexpr int BACKWARDS_PAWN_PENALTY = 8;
constexpr int PASSED_PAWN_BONUS = 20;
constexpr int ROOK_SEMI_OPEN_FILE_BONUS = 10;
constexpr int ROOK_OPEN_FILE_BONUS = 15;
constexpr int OpenFileByKingPenalty = 10;

/// Row 0 is rank 8 and this is rank 1: White's pawns advance from here towards row 0, Black's towards here.
constexpr int HomeRow = 7;
constexpr int NoLightPawn = 0;
constexpr int NoDarkPawn = HomeRow;

/// What a file in front of the king costs, by the row of the own pawn and by the row of the enemy pawn on it, both
/// counted as the king's side sees the board.
constexpr std::array<int, BoardWidth> ShieldPenalty{25, 20, 20, 20, 20, 10, 0, 20};
constexpr std::array<int, BoardWidth> StormPenalty{0, 0, 0, 0, 5, 10, 0, 15};

/// Files count from 1, which leaves an empty border file on either side.
constexpr int FileA = 1, FileB = 2, FileC = 3, FileF = 6, FileG = 7, FileH = 8;

constexpr int FileOfColumn(int column)
{
    return column + 1;
}

constexpr int FileOf(int square)
{
    return FileOfColumn(Column(square));
}

/// What one pawn's place among the others is worth to its side.
struct PawnFeatures
{
    bool Doubled;
    bool Isolated;
    bool Backward;
    bool Passed;
    /// Rows that the pawn has come from its home row.
    int Advance;

    constexpr int Score() const
    {
        int score = Doubled ? -DOUBLED_PAWN_PENALTY : 0;
        if (Isolated)
            score -= ISOLATED_PAWN_PENALTY;
        else if (Backward)
            score -= BACKWARDS_PAWN_PENALTY;
        return Passed ? score + Advance * PASSED_PAWN_BONUS : score;
    }
};

/// By file, the row of the rearmost pawn of each side: White's nearest rank 1, Black's nearest rank 8.
class PawnRanks
{
public:
    PawnRanks(SquareSet lightPawns, SquareSet darkPawns)
    {
        pawnRank[LIGHT].fill(NoLightPawn);
        pawnRank[DARK].fill(NoDarkPawn);
        for (const int square : SquaresOf(lightPawns)) {
            int& row = pawnRank[LIGHT][FileOf(square)];
            row = std::max(row, Row(square));
        }
        for (const int square : SquaresOf(darkPawns)) {
            int& row = pawnRank[DARK][FileOf(square)];
            row = std::min(row, Row(square));
        }
    }

    /// The structure terms of a white pawn; the worth of its square is in the board's running sum.
    int EvalLightPawn(int square) const
    {
        const auto& own = pawnRank[LIGHT];
        const auto& enemy = pawnRank[DARK];
        const int row = Row(square);
        const int file = FileOf(square);
        const int rearmostNeighbour = std::max(own[file - 1], own[file + 1]);
        return PawnFeatures{.Doubled = own[file] > row,
                            .Isolated = rearmostNeighbour == NoLightPawn,
                            .Backward = rearmostNeighbour < row,
                            .Passed = std::min({enemy[file - 1], enemy[file], enemy[file + 1]}) >= row,
                            .Advance = HomeRow - row}
            .Score();
    }

    /// The same for a black pawn.
    int EvalDarkPawn(int square) const
    {
        const auto& own = pawnRank[DARK];
        const auto& enemy = pawnRank[LIGHT];
        const int row = Row(square);
        const int file = FileOf(square);
        const int rearmostNeighbour = std::min(own[file - 1], own[file + 1]);
        return PawnFeatures{
            .Doubled = own[file]<row, .Isolated = rearmostNeighbour == NoDarkPawn, .Backward = rearmostNeighbour> row,
            .Passed = std::max({enemy[file - 1], enemy[file], enemy[file + 1]}) <= row,
            .Advance = row}
            .Score();
    }

    /// How well the pawns on a file cover a white king behind them.
    int EvalLightKingPawn(int file) const
    {
        return -ShieldPenalty[pawnRank[LIGHT][file]] - StormPenalty[pawnRank[DARK][file]];
    }

    /// How well the pawns on a file cover a black king behind them.
    int EvalDarkKingPawn(int file) const
    {
        return -ShieldPenalty[HomeRow - pawnRank[DARK][file]] - StormPenalty[HomeRow - pawnRank[LIGHT][file]];
    }

    int EvalKingShelter(int color, int file) const
    {
        const auto kingPawn = [&](int pawnFile) {
            return color == LIGHT ? EvalLightKingPawn(pawnFile) : EvalDarkKingPawn(pawnFile);
        };
        if (file <= FileC)
            return kingPawn(FileA) + kingPawn(FileB) + kingPawn(FileC) / 2;
        if (file >= FileF)
            return kingPawn(FileH) + kingPawn(FileG) + kingPawn(FileF) / 2;
        return -OpenFileByKingPenalty * (IsOpen(file - 1) + IsOpen(file) + IsOpen(file + 1));
    }

    int EvalRookFile(int color, int file) const
    {
        if (pawnRank[color][file] != (color == LIGHT ? NoLightPawn : NoDarkPawn))
            return 0;
        return IsOpen(file) ? ROOK_OPEN_FILE_BONUS : ROOK_SEMI_OPEN_FILE_BONUS;
    }

private:
    bool IsOpen(int file) const { return pawnRank[LIGHT][file] == NoLightPawn && pawnRank[DARK][file] == NoDarkPawn; }

    std::array<std::array<int, BoardWidth + 2>, ColorCount> pawnRank;
};

} // namespace

PawnStructure::PawnStructure(SquareSet lightPawns, SquareSet darkPawns) : Pawns{lightPawns, darkPawns}
{
    const PawnRanks ranks(lightPawns, darkPawns);
    for (const int square : SquaresOf(lightPawns))
        Score += ranks.EvalLightPawn(square);
    for (const int square : SquaresOf(darkPawns))
        Score -= ranks.EvalDarkPawn(square);
    for (const int color : {LIGHT, DARK}) {
        for (int column = 0; column < BoardWidth; ++column) {
            KingShelter[color][column] = static_cast<std::int8_t>(ranks.EvalKingShelter(color, FileOfColumn(column)));
            RookFile[color][column] = static_cast<std::int8_t>(ranks.EvalRookFile(color, FileOfColumn(column)));
        }
    }
}

} // namespace Search
