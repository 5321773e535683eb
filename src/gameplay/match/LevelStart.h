#pragma once

#include "data/progress/LevelProgress.h"
#include "gameplay/match/RewardType.h"

#include <QDate>

/// What the player's earlier games mean for a level that is about to be played.
namespace LevelStart {

/// The day that a daily puzzle belongs to.
QDate DayOf(const LevelData& daily);

/// Ask before UpdateLevelProgress, which uses up the first attempt.
RewardType RewardOf(const LevelData& level);

/// Saves a locked level as opened, with no game in it yet, which leaves its first attempt to come.
void Unlock(const LevelData& level);

/// The progress to play: the level's unfinished game, or else a new one, which is stored with `chessState` and keeps
/// the score of a solved level. That of a daily puzzle is never stored.
LevelProgressPtr UpdateLevelProgress(const LevelData& level, const QString& chessState);

/// Gives both sides the time or the moves that the level's time control allows.
void SetInitTime(const LevelData& level, LevelProgress& progress);

} // namespace LevelStart
