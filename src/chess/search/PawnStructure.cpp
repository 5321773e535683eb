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

constexpr int HomeRow = 7;
constexpr int NoOwnPawn = 0;
constexpr int NoEnemyPawn = HomeRow;

/// What a file in front of the king costs, by the row of the own pawn and by the row of the enemy pawn on it.
constexpr std::array<int, BoardWidth> ShieldPenalty{25, 20, 20, 20, 20, 10, 0, 20};
constexpr std::array<int, BoardWidth> StormPenalty{0, 0, 0, 0, 5, 10, 0, 15};

/// Files count from 1, which leaves an empty border file on either side.
constexpr int FileA = 1, FileB = 2, FileC = 3, FileF = 6, FileG = 7, FileH = 8;

constexpr int FileOfColumn(int column)
{
    return column + 1;
}

/// The rearmost pawn of both sides on each file, with the board turned so that the own side plays up to row 0.
class PawnRanks
{
public:
    PawnRanks(int color, SquareSet ownPawns, SquareSet enemyPawns)
    {
        _own.fill(NoOwnPawn);
        _enemy.fill(NoEnemyPawn);
        for (const int square : SquaresOf(ownPawns)) {
            int& row = _own[FileOfColumn(Column(square))];
            row = std::max(row, Row(Relative(color, square)));
        }
        for (const int square : SquaresOf(enemyPawns)) {
            int& row = _enemy[FileOfColumn(Column(square))];
            row = std::min(row, Row(Relative(color, square)));
        }
    }

    int EvalPawn(int row, int file) const
    {
        int score = 0;
        if (_own[file] > row)
            score -= DOUBLED_PAWN_PENALTY;

        const int rearmostNeighbour = std::max(_own[file - 1], _own[file + 1]);
        if (rearmostNeighbour == NoOwnPawn)
            score -= ISOLATED_PAWN_PENALTY;
        else if (rearmostNeighbour < row)
            score -= BACKWARDS_PAWN_PENALTY;

        if (std::min({_enemy[file - 1], _enemy[file], _enemy[file + 1]}) >= row)
            score += (HomeRow - row) * PASSED_PAWN_BONUS;
        return score;
    }

    int EvalKingShelter(int file) const
    {
        if (file <= FileC)
            return EvalKingPawn(FileA) + EvalKingPawn(FileB) + EvalKingPawn(FileC) / 2;
        if (file >= FileF)
            return EvalKingPawn(FileH) + EvalKingPawn(FileG) + EvalKingPawn(FileF) / 2;
        return -OpenFileByKingPenalty * (IsOpen(file - 1) + IsOpen(file) + IsOpen(file + 1));
    }

    int EvalRookFile(int file) const
    {
        if (_own[file] != NoOwnPawn)
            return 0;
        return IsOpen(file) ? ROOK_OPEN_FILE_BONUS : ROOK_SEMI_OPEN_FILE_BONUS;
    }

private:
    int EvalKingPawn(int file) const { return -ShieldPenalty[_own[file]] - StormPenalty[_enemy[file]]; }
    bool IsOpen(int file) const { return _own[file] == NoOwnPawn && _enemy[file] == NoEnemyPawn; }

    std::array<int, BoardWidth + 2> _own;
    std::array<int, BoardWidth + 2> _enemy;
};

} // namespace

PawnStructure::PawnStructure(SquareSet lightPawns, SquareSet darkPawns) : Pawns{lightPawns, darkPawns}
{
    for (const int color : {LIGHT, DARK}) {
        const PawnRanks ranks(color, Pawns[color], Pawns[Opponent(color)]);
        for (const int square : SquaresOf(Pawns[color])) {
            const int score = ranks.EvalPawn(Row(Relative(color, square)), FileOfColumn(Column(square)));
            Score += color == LIGHT ? score : -score;
        }
        for (int column = 0; column < BoardWidth; ++column) {
            KingShelter[color][column] = static_cast<std::int8_t>(ranks.EvalKingShelter(FileOfColumn(column)));
            RookFile[color][column] = static_cast<std::int8_t>(ranks.EvalRookFile(FileOfColumn(column)));
        }
    }
}

} // namespace Search
