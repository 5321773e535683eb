/*
 * Reports a won level to the games service and passes each success on to analytics. One
 * achievement is picked by the level's kind, and every win counter is raised by one.
 */
#include "screens/results/WinAchievements.h"

#include "data/levels/LevelData.h"
#include "framework/base/DebugLogger.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/games/GameServiceManager.h"

namespace {

using Achievement = GameServiceManager::AchievementsType;

constexpr std::array WinCounts{Achievement::Win10, Achievement::Win25, Achievement::Win50, Achievement::Win100};

Achievement AchievementOf(const LevelData& level)
{
    // Tested before the kind, so a custom level counts as WinOwn whatever its LevelType.
    if (level.IsCustom)
        return Achievement::WinOwn;
    switch (level.LevelType) {
    case LevelTargetEnum::OtherHard:
        return Achievement::WinHard;
    case LevelTargetEnum::OtherMedium:
        return Achievement::WinMedium;
    case LevelTargetEnum::Free:
        return Achievement::WinFree;
    // Posted for each win of the remaining kinds; nothing here checks whether it is the first.
    default:
        return Achievement::FirstWin;
    }
}

/// The answer may come when the popup has gone, so it belongs to the service.
Callback<bool> Report(const QString& operation, Achievement achievement)
{
    // Both strings are captured by value, since `operation` is a reference that may be gone when
    // the answer comes.
    return {&GameServiceManager::Instance(), [operation, name = GameServiceManager::NameOf(achievement)](bool success) {
                DebugLogger::Log(operation + " = " + name + " is " + (success ? "True" : "False"));
                // A failure is only logged.
                if (success)
                    AnalyticsManager::Instance().GetAchievements(name);
            }};
}

} // namespace

void PostWinAchievements(const LevelData& level)
{
    GameServiceManager& service = GameServiceManager::Instance();
    const Achievement ofLevel = AchievementOf(level);
    service.PostAchievements(ofLevel, Report("PostAchievements", ofLevel));
    for (const Achievement count : WinCounts)
        service.PostIncrementAchievements(count, 1, Report("PostIncrementAchievements", count));
}
