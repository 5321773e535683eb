#pragma once

#include "data/levels/LevelManager.h"
#include "data/progress/LevelsStorage.h"
#include "framework/navigation/ILevelLinks.h"
#include "framework/navigation/NavigationService.h"
#include "gameplay/match/GameNavigationArgs.h"
#include "screens/levels/LevelItem.h"

/// Lets a link open any level of the catalogue, on the terms of its card.
class LinkedLevels : public ILinkedLevels
{
public:
    bool IsLoaded() const override { return LevelManager::Instance().InitCompete; }
    bool Contains(int position) const override { return position >= 0 && position < std::ssize(Levels()); }

    void ResetProgress(int position) override
    {
        // A solved level keeps its win, as it does when it is played again from its card, and a reset would unlock a
        // locked one.
        const LevelData& level = Levels().at(position);
        LevelsStorage& storage = LevelsStorage::Instance();
        const LevelProgressPtr progress = storage.ProgressOf(level);
        if (progress && !progress->IsFinished() && !LevelItem::IsLocked(level))
            storage.ResetLevelProgress(level);
    }

    void Open(int position) override
    {
        // A link to a locked level opens its unlock popup, as its card does: the link must not bypass the keys.
        const LevelData level = Levels().at(position);
        if (LevelItem::IsLocked(level))
            LevelItem::OfferUnlock(level);
        else
            NavigationService::Instance().Navigate(GameNavigationArgs(level));
    }

private:
    static const LevelList& Levels() { return LevelManager::Instance().LevelListAll; }
};
