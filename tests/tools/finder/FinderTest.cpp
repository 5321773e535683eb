/*
 * Tests the steps that lead to a set of mate puzzles: proving the shortest mate, reading traits
 * from it, selecting among games and finding puzzles by self-play. Positions are written as FEN.
 */
#include "levels/finder/MateProver.h"
#include "levels/finder/Positions.h"
#include "levels/finder/Selection.h"
#include "levels/finder/SelfPlay.h"

#include <gtest/gtest.h>

using namespace Positions;

namespace {

constexpr auto BackRank = "6k1/5ppp/8/8/8/8/8/R3K3 w - - 0 20";

// Throws when no puzzle can be proven, so a wrong position fails its test at once.
Puzzle Proven(std::string_view fen)
{
    return Puzzle::Prove(FromFen(fen)).value();
}

TEST(MateProver, FindsTheShortestMateAndEveryKey)
{
    const struct
    {
        const char* Fen;
        int Length;
        std::size_t Keys;
    } cases[] = {
        {BackRank, 1, 1},
        {"6k1/5ppp/8/8/8/8/8/RR2K3 w - - 0 20", 1, 2},
        {"7k/5P1p/7K/8/8/8/8/8 w - - 0 20", 1, 2},    // A queen and a rook both mate.
        {"kbK5/pp6/1P6/8/8/8/8/R7 w - - 0 20", 2, 1}, // By zugzwang.
        {"k7/8/1K6/8/8/8/8/2B5 w - - 0 20", 0, 0},    // Stalemate is all there is.
    };
    for (const auto& [fen, length, keys] : cases) {
        // Finding no mate becomes an empty ForcedMate, which the stalemate row expects as length 0
        // with no keys.
        const ForcedMate mate = MateProver(FromFen(fen)).Shortest(3).value_or(ForcedMate{});
        EXPECT_EQ(mate.Length, length) << fen;
        EXPECT_EQ(mate.Keys.size(), keys) << fen;
    }
}

TEST(Puzzle, ReadsItsTraitsFromTheMainLine)
{
    // The rook moves to a6 without check and may be taken. After b7 takes a6, the pawn mates on
    // b7, which shows the quiet key, the sacrifice and the pawn mate.
    const Puzzle puzzle = Proven("kbK5/pp6/1P6/8/8/8/8/R7 w - - 0 20");
    for (const Trait trait : {Trait::QuietKey, Trait::Sacrifice, Trait::PawnMates, Trait::SparseBoard})
        EXPECT_TRUE(puzzle.Has(trait)) << static_cast<int>(trait);
    EXPECT_FALSE(puzzle.Has(Trait::DiscoveredCheck));
}

TEST(Selection, TakesOnePuzzleFromAGameAndOneOfAnIdea)
{
    // BackRank with colours and wings swapped, plus a pawn on e6. It still counts as the same
    // idea, so the last selection below cannot find two.
    const Puzzle mirroredForBlackWithAPawnMore = Proven("3k3r/8/4p3/8/8/8/PPP5/1K6 b - - 0 20");
    const Puzzle another = Proven("6k1/5ppp/8/8/8/8/1R6/4K3 w - - 0 20");
    const std::array two{PuzzleOrder{1, 2}};
    using Games = std::vector<std::vector<Puzzle>>;

    EXPECT_EQ(SelectPuzzles(Games{{Proven(BackRank)}, {another}}, two).front().size(), 2u);
    // The same two puzzles are enough when they come from two games, but not when they come from
    // one.
    EXPECT_THROW(SelectPuzzles(Games{{Proven(BackRank), another}}, two), std::runtime_error);
    EXPECT_THROW(SelectPuzzles(Games{{Proven(BackRank)}, {mirroredForBlackWithAPawnMore}}, two), std::runtime_error);
}

TEST(SelfPlay, TheSameSeedPlaysTheSameGames)
{
    Search::ChessEngine engine;
    // Book moves vary between requests, which would make the two runs differ.
    engine.UseBooks = false;
    const auto play = [&] {
        std::vector<std::string> fens;
        // Plays on until a game yields a puzzle, so two empty lists are never compared. Both runs
        // use the same engine, so nothing it keeps from the first may change the second.
        for (std::uint32_t game = 0; fens.empty(); ++game) {
            for (const Puzzle& puzzle : PuzzlesOfOneGame(engine, Dice(1, game)))
                fens.push_back(puzzle.Fen);
        }
        return fens;
    };
    EXPECT_EQ(play(), play());
}

} // namespace
