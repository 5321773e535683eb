/*
 * Worker threads play the games, and a single thread then selects, orders and writes the puzzles.
 * Each game has its own random stream and its own slot in the result, so it does not matter which
 * thread plays it. The lists come back in the sequence of Orders, and FindLevels hands them out by
 * position. At the end the written files are read again and proved.
 */
#include "levels/finder/FindLevels.h"

#include "levels/finder/PackOrder.h"
#include "levels/finder/Selection.h"
#include "levels/finder/SelfPlay.h"

#include <algorithm>
#include <mutex>
#include <ostream>
#include <thread>

namespace {

constexpr std::size_t GamesPerProgressLine = 500;

/// Game n uses stream n of the seed; this one is beyond them all.
constexpr std::uint32_t OrderingStream = 0xFFFF'FFFF;

// The three level lists must come first and the two halves of the daily list last, the shorter
// mates before the longer.
constexpr std::array<PuzzleOrder, 5> Orders{{
    {LevelFiles[0].Length, LevelFiles[0].Count},
    {LevelFiles[1].Length, LevelFiles[1].Count},
    {LevelFiles[2].Length, LevelFiles[2].Count},
    {2, DailyFile.Count / 2},
    {3, DailyFile.Count / 2},
}};

std::vector<std::vector<Puzzle>> PlayGames(const FinderOptions& options, std::ostream& progress)
{
    // The slots exist before a thread starts and their number stays fixed, so workers can fill
    // different slots without a lock.
    std::vector<std::vector<Puzzle>> puzzlesByGame(static_cast<std::size_t>(std::max(options.Games, 0)));
    std::atomic<std::uint32_t> nextGame = 0;
    std::mutex progressLock;
    std::size_t played = 0;
    std::size_t found = 0;

    const auto work = [&] {
        Search::ChessEngine engine;
        engine.UseBooks = false;
        // The counter gives each number out once. With 3 games and 2 workers, the numbers 3 and 4
        // end the loops.
        for (std::uint32_t game = nextGame++; game < puzzlesByGame.size(); game = nextGame++) {
            puzzlesByGame[game] = PuzzlesOfOneGame(engine, Dice(options.Seed, game));
            const std::scoped_lock lock(progressLock);
            found += puzzlesByGame[game].size();
            if (++played % GamesPerProgressLine == 0)
                progress << played << " of " << options.Games << " games played, " << found << " mates" << std::endl;
        }
    };

    // The library may answer 0 when it does not know the number of cores.
    const int cores = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
    std::vector<std::jthread> workers(static_cast<std::size_t>(options.Threads > 0 ? options.Threads : cores));
    for (std::jthread& worker : workers)
        worker = std::jthread(work);
    // Destroying the threads joins them, so the games are complete before the result is returned.
    workers.clear();
    return puzzlesByGame;
}

/// Shorter and longer mates take turns through the year.
std::vector<PuzzleLine> InDailyOrder(std::vector<Puzzle> shorter, std::vector<Puzzle> longer, Dice& dice)
{
    dice.Shuffle(shorter);
    dice.Shuffle(longer);
    std::vector<PuzzleLine> lines;
    for (std::size_t index = 0; index < shorter.size(); ++index) {
        lines.push_back(PuzzleLine::Of(shorter[index]));
        lines.push_back(PuzzleLine::Of(longer[index]));
    }
    return lines;
}

} // namespace

void FindLevels(const FinderOptions& options, std::ostream& progress)
{
    const std::vector<std::vector<Puzzle>> puzzlesByGame = PlayGames(options, progress);
    progress << "Choosing the puzzles and trying their hints" << std::endl;
    const std::vector<std::vector<Puzzle>> lists = SelectPuzzles(puzzlesByGame, Orders);

    const std::string origin =
        "tavrin-levels find --seed " + std::to_string(options.Seed) + " --games " + std::to_string(options.Games);
    Dice dice(options.Seed, OrderingStream);
    // The loop uses lists 0 to 2 and leaves 3 and 4 for the daily file. One dice serves all the
    // files, so writing them in another order would change the draws.
    std::size_t list = 0;
    for (const PuzzleFile& file : LevelFiles)
        WritePuzzleFile(options.ContentFolder, file, InPackOrder(lists[list++], dice), origin);
    WritePuzzleFile(options.ContentFolder, DailyFile, InDailyOrder(lists[list], lists[list + 1], dice), origin);
    PrintVariety(options.ContentFolder, progress);
}
