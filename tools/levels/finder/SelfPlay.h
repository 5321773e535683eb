#pragma once

#include "chess/search/ChessEngine.h"
#include "levels/finder/Dice.h"
#include "levels/finder/Puzzle.h"

/// Has the engine play one careless game against itself, and answers the puzzles that arose in it.
/// With the engine's books off, the dice alone decide the game.
std::vector<Puzzle> PuzzlesOfOneGame(Search::ChessEngine& engine, Dice dice);
