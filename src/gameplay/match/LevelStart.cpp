#include "gameplay/match/LevelStart.h"

#include "chess/rules/Fen.h"
#include "data/progress/LevelsStorage.h"
#include "data/user/UserStorage.h"
#include "platform/ports/IClock.h"

namespace {

bool CanResume(const LevelData& level, const LevelProgress& progress)
{
    // The last position of a solved level is the mate, from which it would be won again at once.
    if (!progress.IsStarted() || progress.IsFinished() || !Rules::IsPlayableFen(progress.LastFEN.toStdString()))
        return false;
    return !level.IsCustom || !progress._allMove.empty();
}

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

LevelProgressPtr LevelStart::UpdateLevelProgress(const LevelData& level, const QString& chessState)
{
    LevelsStorage& storage = LevelsStorage::Instance();
    const bool isKept = level.LevelType != LevelTargetEnum::Daily && level.LevelType != LevelTargetEnum::Undefined;
    const LevelProgressPtr stored = isKept ? storage.ProgressOf(level) : nullptr;
    if (stored && CanResume(level, *stored))
        return stored;

    const auto progress = std::make_shared<LevelProgress>(level.IsCustom);
    progress->IsCustom = level.IsCustom;
    progress->LastFEN = level.FEN;
    progress->LevelData = level;
    SetInitTime(level, *progress);
    if (stored) {
        progress->Score = stored->Score;
        progress->Stars = stored->Stars;
        progress->IsUnloked |= stored->IsUnloked;
    }
    if (isKept)
        storage.UpdateLevelProgress(level, progress, chessState);
    return progress;
}

void LevelStart::SetInitTime(const LevelData& level, LevelProgress& progress)
{
    switch (level.TimeType) {
    case TimeType::LimitTimeMove:
        progress.AITime = progress.PlayerTime = level.TimeToStep;
        break;
    case TimeType::LimitTimeGame:
    case TimeType::DelayedControl:
    case TimeType::BronsteinControl:
    case TimeType::FisherControl:
        progress.AITime = progress.PlayerTime = level.TimeToGame;
        break;
    case TimeType::LimitCountMove:
        progress.AIMove = progress.PlayerMove = level.PlayerMove;
        break;
    case TimeType::LimitTimeAllGame:
    case TimeType::UnLimit:
        break;
    }
}
