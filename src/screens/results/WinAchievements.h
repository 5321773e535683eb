#pragma once

struct LevelData;

/// Tells the games service of a win: the achievement of the level's kind, and one more towards each number of wins.
void PostWinAchievements(const LevelData& level);
