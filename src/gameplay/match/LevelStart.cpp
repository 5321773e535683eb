#include "gameplay/match/LevelStart.h"

#include "data/progress/LevelsStorage.h"
#include "data/user/UserStorage.h"
#include "platform/ports/IClock.h"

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
    if (const LevelProgressPtr progress = storage.ProgressOf(level); progress && progress->IsFinished())
        return RewardType::Complete;
    return storage.IsLevelWasCompleted(level.LevelNumber, level.IsCustom) ? RewardType::Unavailable : RewardType::New;
}
