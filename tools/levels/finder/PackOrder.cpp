/*
 * Sorts the puzzles, deals them to the two ends of the list, and then draws the locks for the part
 * between the open ends.
 */
#include "levels/finder/PackOrder.h"

#include <algorithm>

namespace {

constexpr std::size_t TurnedEachDay = 2;
constexpr std::size_t EasyDays = 14;

constexpr std::size_t OpenAtFront = 8;
constexpr std::size_t OpenAtEnd = 3 * TurnedEachDay;
constexpr int LockedPercent = 40;

} // namespace

std::vector<PuzzleLine> InPackOrder(std::vector<Puzzle> puzzles, Dice& dice)
{
    std::ranges::stable_sort(puzzles, {}, &Puzzle::Difficulty);

    // The easiest are dealt in pairs to the end and to the front in turn.
    std::vector<PuzzleLine> lines;
    std::vector<PuzzleLine> end;
    for (std::size_t rank = 0; rank < puzzles.size(); ++rank) {
        const std::size_t pair = rank / TurnedEachDay;
        const PuzzleLine line = PuzzleLine::Of(puzzles[rank]);
        // Ranks 0 and 1 go last, 2 and 3 to the front, and 4 and 5 just before 0 and 1.
        if (pair % 2 == 0 && pair / 2 < EasyDays)
            end.insert(end.begin() + static_cast<std::ptrdiff_t>(rank % TurnedEachDay), line);
        else
            lines.push_back(line);
    }
    lines.insert(lines.end(), end.begin(), end.end());

    // Of 100 lines, those at 8 to 93 may be locked.
    for (std::size_t index = OpenAtFront; index + OpenAtEnd < lines.size(); ++index)
        lines[index].Locked = dice.Chance(LockedPercent);
    return lines;
}
