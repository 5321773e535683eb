#include "gameplay/match/LevelStart.h"

#include "data/progress/LevelsStorage.h"
#include "data/user/UserStorage.h"
#include "platform/ports/IClock.h"

namespace {

/// The save that an unlock leaves before any game. A reset, which also leaves no game, starts from no position.
bool IsOnlyUnlocked(const LevelData& level, const LevelProgress& progress)
{
    return !level.IsCustom && progress.IsUnloked && !progress.IsStarted() && progress.LastFEN == level.FEN;
}

} // namespace

QDate LevelStart::DayOf(const LevelData& daily)
{
    // Its number is its day of the year plus the year.
    const auto dayIn = [&daily](int year) { return QDate(year, 1, 1).addDays(daily.LevelNumber - year - 1); };
    // No day can be played ahead of time, so one that seems to lie ahead was begun before the new year.
    const QDate today = Resolve<IClock>().Today();
    const QDate day = dayIn(today.year());
    return day <= today ? day : dayIn(today.year() - 1);
}

RewardType LevelStart::RewardOf(const LevelData& level)
{
    if (level.LevelType == LevelTargetEnum::Daily)
        return UserStorage::Instance().IsDailyComplete(DayOf(level)) ? RewardType::Complete : RewardType::New;

    const LevelsStorage& storage = LevelsStorage::Instance();
    const LevelProgressPtr progress = storage.ProgressOf(level);
    if (progress && progress->IsFinished())
        return RewardType::Complete;
    if (progress && IsOnlyUnlocked(level, *progress))
        return RewardType::New;
    return storage.IsLevelWasCompleted(level.LevelNumber, level.IsCustom) ? RewardType::Unavailable : RewardType::New;
}

void LevelStart::Unlock(const LevelData& level)
{
    const auto progress = std::make_shared<LevelProgress>(true);
    progress->LastFEN = level.FEN;
    progress->LevelData = level;
    LevelsStorage::Instance().UpdateLevelProgress(level, progress, {});
}
