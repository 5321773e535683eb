#pragma once

#include "data/progress/LevelProgress.h"

/// What a match starts from.
struct GameConfig
{
    /// Without a progress, a fresh one is made. One that is given is made to refer to this level.
    GameConfig(const ::LevelData& levelData, bool isCustomGame, LevelProgressPtr levelProgress = nullptr);

    bool IsTutorial() const { return LevelNumber < 0; }

    ::LevelData LevelData;
    LevelProgressPtr LevelProgress;
    QString FEN;
    int LevelNumber;
};
