/*
 * A position becomes a puzzle only if its shortest mate has a single first move. Prove then
 * follows the main line from that key, and DescribePosition and DescribeLine set the traits and
 * the two signatures from it. The difficulty comes last, because it adds weights for traits that
 * must be set by then.
 */
#include "levels/finder/Puzzle.h"

#include "chess/search/LegalMoves.h"
#include "chess/search/PieceTables.h"
#include "levels/finder/MateProver.h"
#include "levels/finder/Positions.h"

#include <algorithm>
#include <limits>

using namespace Search;
using namespace Positions;

namespace {

constexpr int MostPiecesOfSparseBoard = 12;
constexpr int FewestPiecesOfFullBoard = 23;

/// In pawns.
constexpr int ClearLead = 2;
constexpr int CrushingLead = 5;

/// What each thing adds to the difficulty; every piece on the board and every legal move adds 1.
constexpr int PerFalseCheck = 4;
constexpr int PerDefence = 2;
constexpr int MostDefencesCounted = 8;
constexpr int ForRetreatingKey = 6;
// Traits add up, so a quiet key in a line with a sacrifice adds 43.
constexpr std::array<std::pair<Trait, int>, 4> TraitDifficulty{
    {{Trait::QuietKey, 25}, {Trait::Sacrifice, 18}, {Trait::DiscoveredCheck, 12}, {Trait::KingMates, 8}}};

void Add(Puzzle& puzzle, Trait trait)
{
    puzzle.Traits.set(static_cast<std::size_t>(trait));
}

int ValueOn(const Board& board, int square)
{
    return board.PieceAt(square) == EMPTY ? 0 : pieceValue[board.PieceAt(square)];
}

// The pieces that give check to the side to move, so a move must be made before its checks can be
// asked for.
SquareSet Checkers(const Board& board)
{
    return board.Attackers(KingSquare(board, board.Side()), board.XSide());
}

/// Plays on from the key. Of the longest defences it follows the greediest, which is the one that accepts a sacrifice.
std::vector<MoveStructs> MainLineOf(Board board, MoveStructs key, int length)
{
    // The line starts and ends with the attacker, so a mate in 3 has 5 moves.
    std::vector line{key};
    for (int left = length - 1; left > 0; --left) {
        board = After(board, line.back());
        std::pair<int, int> bestMerit{0, 0};
        std::array<MoveStructs, 2> best;
        for (const MoveStructs defence : LegalMoves(board)) {
            // The key is proven, so a mate within the moves left exists after each defence and
            // value() cannot throw.
            const ForcedMate mate = MateProver(After(board, defence)).Shortest(left).value();
            // Pairs compare the length first and the captured value second. A mate has at least
            // length 1, so the first defence beats the starting merit, and an equal one later does
            // not replace it.
            if (const std::pair merit{mate.Length, ValueOn(board, defence.to)}; merit > bestMerit) {
                bestMerit = merit;
                best = {defence, mate.Keys.front()};
            }
        }
        board = After(board, best.front());
        line.insert(line.end(), best.begin(), best.end());
    }
    return line;
}

/// A number for a piece and some squares that is the same under all eight symmetries of the board.
int Signature(int piece, std::initializer_list<int> squares)
{
    constexpr int Mirror = BoardWidth - 1;
    int smallest = std::numeric_limits<int>::max();
    // Four reflections, each with and without swapping rows and columns, make the eight
    // symmetries. Mirror turns column 3 into 4, since 3 ^ 7 is 4. The smallest of the eight
    // numbers is the same for every turned copy of a pattern.
    for (const int reflection : {0, Mirror, Flip(0), Flip(Mirror)}) {
        for (const bool transpose : {false, true}) {
            int number = piece;
            for (const int square : squares) {
                const int turned = transpose ? Column(square) * BoardWidth + Row(square) : square;
                // The squares are digits in base 64 after the piece, so different patterns get
                // different numbers. With three squares the result stays far below the limit of an
                // int.
                number = number * SQUARE_NO + (turned ^ reflection);
            }
            smallest = std::min(smallest, number);
        }
    }
    return smallest;
}

void DescribePosition(Puzzle& puzzle, const Board& board)
{
    Add(puzzle, board.Side() == LIGHT ? Trait::ForWhite : Trait::ForBlack);

    const int pieces = PieceCount(board);
    // One of the three is set: up to 12 pieces, 13 to 22, or 23 and more, kings included.
    Add(puzzle, pieces <= MostPiecesOfSparseBoard   ? Trait::SparseBoard
                : pieces >= FewestPiecesOfFullBoard ? Trait::FullBoard
                                                    : Trait::MiddlingBoard);
    const int lead = MaterialLead(board);
    // A lead of 2 to 4 pawns is Ahead, -1 to 1 is Level, and -2 or less is Behind.
    Add(puzzle, lead >= CrushingLead ? Trait::FarAhead
                : lead >= ClearLead  ? Trait::Ahead
                : lead > -ClearLead  ? Trait::Level
                                     : Trait::Behind);

    const MoveStructs key = puzzle.Key();
    if (!(key.bits & (MoveStructs::Capture | MoveStructs::Promotion)) && !Checkers(After(board, key)))
        Add(puzzle, Trait::QuietKey);
    puzzle.Idea = Signature(board.PieceAt(key.from), {key.from, key.to, KingSquare(board, board.XSide())});
}

/// A discovered mate belongs to the piece that checks, unless the king uncovers it: a king can mate in no other way.
void DescribeMate(Puzzle& puzzle, const Board& mated)
{
    const int target = puzzle.MainLine.back().to;
    const bool byMover = (Checkers(mated) & Only(target)) || mated.PieceAt(target) == KING;
    const int piece = mated.PieceAt(byMover ? target : First(Checkers(mated)));
    // The traits for the mating piece must stand in the order of the piece numbers, beginning with
    // PawnMates.
    Add(puzzle, static_cast<Trait>(static_cast<int>(Trait::PawnMates) + piece));
    puzzle.MatePicture = Signature(piece, {target, KingSquare(mated, mated.Side())});
}

void DescribeLine(Puzzle& puzzle, Board board)
{
    const std::vector<MoveStructs>& line = puzzle.MainLine;
    // Even places hold the attacker's moves and odd places the defences.
    for (std::size_t index = 0; index < line.size(); index += 2) {
        const MoveStructs move = line[index];
        // Taken before the move is made, while both squares still hold their pieces. A promoting
        // pawn counts as a pawn.
        const int given = ValueOn(board, move.from) - ValueOn(board, move.to);
        board = After(board, move);
        if (move.bits & MoveStructs::Promotion)
            Add(puzzle, Trait::Promotion);
        // The castled rook also checks from a square other than the king's target, but that is no
        // discovery.
        if ((Checkers(board) & ~Only(move.to)) && !(move.bits & MoveStructs::Castling))
            Add(puzzle, Trait::DiscoveredCheck);
        // The mating move has no answer, and the board must stay as it is now for DescribeMate.
        if (index + 1 == line.size())
            break;
        const MoveStructs defence = line[index + 1];
        // The piece must be taken at once on its new square, and be worth over a pawn more than
        // what it captured.
        if (defence.to == move.to && given > pieceValue[PAWN])
            Add(puzzle, Trait::Sacrifice);
        board = After(board, defence);
    }
    DescribeMate(puzzle, board);
}

int DifficultyOf(const Puzzle& puzzle, Board board)
{
    const MoveStructs key = puzzle.Key();
    int difficulty = PieceCount(board);
    for (const MoveStructs move : LegalMoves(board))
        difficulty += move != key && Checkers(After(board, move)) ? PerFalseCheck : 1;

    Board afterKey = After(board, key);
    difficulty += PerDefence * std::min(static_cast<int>(LegalMoves(afterKey).size()), MostDefencesCounted);
    // Rows count down from the far side as the mover sees it, so a larger row is a step back.
    if (Row(Relative(board.Side(), key.to)) > Row(Relative(board.Side(), key.from)))
        difficulty += ForRetreatingKey;
    for (const auto& [trait, weight] : TraitDifficulty)
        difficulty += puzzle.Has(trait) ? weight : 0;
    return difficulty;
}

} // namespace

std::optional<Puzzle> Puzzle::Prove(const Board& board, int longest)
{
    const std::optional<ForcedMate> mate = MateProver(board).Shortest(longest);
    // Two moves that mate equally fast make the position unfit, as the solution would not be
    // unique.
    if (!mate || mate->Keys.size() != 1)
        return std::nullopt;

    Puzzle puzzle{ToFen(board), mate->Length, MainLineOf(board, mate->Keys.front(), mate->Length)};
    DescribePosition(puzzle, board);
    DescribeLine(puzzle, board);
    puzzle.Difficulty = DifficultyOf(puzzle, board);
    return puzzle;
}
