#pragma once

#include "levels/finder/Dice.h"
#include "levels/finder/PuzzleFiles.h"

/// Puts one list's puzzles in pack order and locks two in five of them, but none that a new player sees first.
///
/// The list rises in difficulty. But the catalogue turns two more levels from its end to its front on each day of
/// play, starting with the first, so the end holds the very easiest pair, and before it a fortnight of easy ones.
std::vector<PuzzleLine> InPackOrder(std::vector<Puzzle> puzzles, Dice& dice);
