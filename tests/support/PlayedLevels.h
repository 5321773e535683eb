#pragma once

#include "data/progress/LevelsStorage.h"
#include "gameplay/match/GameConfig.h"

/// Stores a game of the level without playing it: a solved one with these stars, or with none an unfinished one.
inline void MarkAsPlayed(const LevelData& level, int stars)
{
    const LevelProgressPtr progress = GameConfig(level, level.IsCustom).LevelProgress;
    progress->Stars = stars;
    progress->Score = stars * 100;
    LevelsStorage::Instance().UpdateLevelProgress(level, progress, "{}");
    LevelsStorage::Instance().CountLevelCompleteUpdate();
}
