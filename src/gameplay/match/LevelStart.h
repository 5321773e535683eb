#pragma once

#include "data/progress/LevelProgress.h"
#include "gameplay/match/RewardType.h"

#include <QDate>

/// What the player's earlier games mean for a level that is about to be played.
namespace LevelStart {

/// The day that a daily puzzle belongs to.
QDate DayOf(const LevelData& daily);

/// Ask before GameManager::UpdateLevelProgress, which uses up the first attempt.
RewardType RewardOf(const LevelData& level);

/// Saves a locked level as opened, with no game in it yet, which leaves its first attempt to come.
void Unlock(const LevelData& level);

} // namespace LevelStart
