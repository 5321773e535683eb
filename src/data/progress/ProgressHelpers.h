#pragma once

#include "data/progress/LevelProgress.h"

namespace Helpers {

/// Whether the level has a saved game. `fen` becomes its last position, or else the level's own.
bool IsExsistProgress(int levelNumber, const LevelData& levelData, QString& fen);

/// The progress of a built-in level that was started and has a recorded move; otherwise null.
LevelProgressPtr GetExsistProgress(int levelNumber);
/// The same for a custom level.
LevelProgressPtr GetExsistCustomProgress(int levelNumber);

} // namespace Helpers
