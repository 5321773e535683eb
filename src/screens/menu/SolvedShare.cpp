/*
 * Counts a category's solved levels and its total: Custom takes both numbers from the stored
 * progress of the player's own levels, another type takes its total from the catalogue.
 */
#include "screens/menu/SolvedShare.h"

#include "data/levels/LevelManager.h"
#include "data/progress/LevelsStorage.h"

SolvedShare SolvedShare::Of(LevelTargetEnum type)
{
    const LevelsStorage& storage = LevelsStorage::Instance();
    if (type == LevelTargetEnum::Custom) {
        return {static_cast<int>(std::ranges::count_if(storage.LevelCustomProgress, &LevelProgress::IsFinished)),
                static_cast<int>(storage.LevelCustomProgress.size())};
    }
    return {storage.GetCountOpenLevels({.LevelType = type}),
            static_cast<int>(LevelManager::Instance().ListOf(type).size())};
}
