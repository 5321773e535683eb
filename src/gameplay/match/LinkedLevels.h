/*
 * Maps a link's position to a level of the whole catalogue, then resets its progress or opens it
 * in the game scene.
 */
#pragma once

#include "data/levels/LevelManager.h"
#include "data/progress/LevelsStorage.h"
#include "framework/navigation/ILevelLinks.h"
#include "framework/navigation/NavigationService.h"
#include "gameplay/match/GameNavigationArgs.h"

/// Lets a link open any level of the catalogue.
class LinkedLevels : public ILinkedLevels
{
public:
    bool IsLoaded() const override { return LevelManager::Instance().InitCompete; }
    // Positions count from zero, so 30 levels accept 0 to 29. ResetProgress and Open index without
    // this test, so ask here first.
    bool Contains(int position) const override { return position >= 0 && position < std::ssize(Levels()); }
    void ResetProgress(int position) override { LevelsStorage::Instance().ResetLevelProgress(Levels().at(position)); }
    void Open(int position) override
    {
        NavigationService::Instance().Navigate(GameNavigationArgs(Levels().at(position)));
    }

private:
    static const LevelList& Levels() { return LevelManager::Instance().LevelListAll; }
};
