/*
 * Proves the puzzle files of the content folder again and compares the results with what their
 * lines state. One test runs for each file and looks at its puzzles singly. The other looks at
 * what holds between puzzles: that ideas differ, that traits are spread, and that the ends of a
 * list are easy. A build with the address sanitizer checks only a sample and skips the second
 * test.
 */
#include "levels/finder/HintCheck.h"
#include "levels/finder/Positions.h"
#include "levels/finder/PuzzleFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace Positions;

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool SampleOnly = true;
#else
constexpr bool SampleOnly = false;
#endif
// A sample takes the puzzles at 0, 25, 50 and so on.
constexpr std::size_t Stride = SampleOnly ? 25 : 1;

std::vector<PuzzleLine> LinesOf(const PuzzleFile& file)
{
    return ReadPuzzleFile(TAVRIN_SOURCE_DIR "/content", file);
}

class ShippedList : public testing::TestWithParam<std::size_t>
{
protected:
    const PuzzleFile& File = PuzzleFiles[GetParam()];
};

TEST_P(ShippedList, HasOnlySoundPuzzlesThatTheHintsWin)
{
    const std::vector<PuzzleLine> lines = LinesOf(File);
    // The full count is checked even when only a sample is proven.
    ASSERT_EQ(lines.size(), File.Count);
    Search::ChessEngine engine;
    for (std::size_t index = 0; index < lines.size(); index += Stride) {
        const PuzzleLine& line = lines[index];
        SCOPED_TRACE(line.Fen);
        const Search::Board board = FromFen(line.Fen);
        // Reading and writing the position again must give the same text. A right that the
        // position cannot support would be lost on the way.
        EXPECT_EQ(ToFen(board), line.Fen) << "it claims a right that it does not have";
        EXPECT_FALSE(board.InCheck(board.XSide()));

        const std::optional<Puzzle> puzzle = Puzzle::Prove(board);
        // Must stop the test, since the lines below read the puzzle.
        ASSERT_TRUE(puzzle);
        EXPECT_EQ(puzzle->Length, line.Length);
        EXPECT_EQ(puzzle->Key().ToString(), line.Key);
        EXPECT_TRUE(HintsWin(engine, board, line.Length));
    }
}

// The files' names become the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, ShippedList, testing::Range(std::size_t{0}, PuzzleFiles.size()),
                         [](const auto& info) { return std::string(PuzzleFiles[info.param].Name); });

TEST(ShippedPuzzles, AreAllDifferentVariedAndBeginEasyAndOpen)
{
    if (SampleOnly)
        GTEST_SKIP() << "needs every puzzle proven";
    // Lives across all the files, so an idea may not return in another list either.
    std::set<int> ideas;
    for (const PuzzleFile& file : PuzzleFiles) {
        SCOPED_TRACE(file.Name);
        const std::vector<PuzzleLine> lines = LinesOf(file);
        std::vector<Puzzle> puzzles;
        for (const PuzzleLine& line : lines) {
            puzzles.push_back(Puzzle::Prove(FromFen(line.Fen)).value());
            EXPECT_TRUE(ideas.insert(puzzles.back().Idea).second) << line.Fen;
        }

        // Divides by the count the file should have, which ShippedList checks against its real
        // number of lines.
        const auto percent = [&](auto holds) { return 100.0 * std::ranges::count_if(puzzles, holds) / file.Count; };
        const auto share = [&](Trait trait) { return percent([&](const Puzzle& each) { return each.Has(trait); }); };
        EXPECT_NEAR(share(Trait::ForBlack), 50, 3);
        EXPECT_LE(share(Trait::FarAhead), 10);
        // The key of a mate in one gives check by itself, so it cannot be quiet.
        if (file.Length != 1) {
            EXPECT_GE(share(Trait::QuietKey), 20);
        }
        if (file.Length == PuzzleFile::MixedLengths)
            continue;

        // The catalogue shows the end of a list before its front.
        for (const std::size_t index :
             {file.Count - 4, file.Count - 3, file.Count - 2, file.Count - 1, 0ul, 1ul, 2ul}) {
            EXPECT_FALSE(lines[index].Locked);
            // Counts only strictly easier puzzles, so ties do no harm. In a list of 100, at most
            // four may be easier than this one.
            EXPECT_LT(percent([&](const Puzzle& each) { return each.Difficulty < puzzles[index].Difficulty; }), 5);
        }
    }
}

} // namespace
