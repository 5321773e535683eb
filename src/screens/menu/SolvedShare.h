#pragma once

#include "data/levels/LevelData.h"

/// How many of a category's levels are solved. Custom stands for the player's own levels.
struct SolvedShare
{
    static SolvedShare Of(LevelTargetEnum type);

    double Ratio() const { return Total > 0 ? static_cast<double>(Solved) / Total : 0; }
    /// Rounded down.
    int Percent() const { return Total > 0 ? 100 * Solved / Total : 0; }

    int Solved = 0;
    int Total = 0;
};
