#pragma once

#include "data/levels/DailyData.h"
#include "data/levels/LevelData.h"
#include "platform/engine/Component.h"

/// The level catalogue: the pack sorted by category, and the daily list. A newer pack replaces every list at any time,
/// so keep a copy of a level and not a reference to it.
class LevelManager : public Component, public IInitializable, public SingleInstance<LevelManager>
{
public:
    /// From here on Instance() answers this catalogue.
    void Initialize() override;
    /// Loads the catalogue, or loads it again. `complete` runs after each delivery of the pack: there is a second one
    /// when the data server has a newer pack. A pack on this computer, downloaded or shipped, is delivered before this
    /// returns; without one, only the data server can still send one.
    void Initialized(Callback<> complete = {});

    /// The list of a category, with its new levels in front. Undefined stands for the whole pack; Daily has no levels.
    const LevelList& ListOf(LevelTargetEnum type) const;
    /// The pack's level of that number, or null.
    const LevelData* FindLevel(int levelNumber) const;

    /// The next unsolved level of the same list. When there is none, some solved one.
    LevelData GetNextLevel(const LevelData& currentLevel) const;

    void SetNewLevelTarget(LevelTargetEnum type);

    bool InitCompete = false;
    LevelList LevelListAll; ///< In the order of the pack.
    LevelList LevelListFree;
    LevelList LevelListOtherLight;
    LevelList LevelListOtherMedium;
    LevelList LevelListOtherHard;
    LevelList LevelListHystory; ///< The pack's own levels of the Custom category.
    ::DailyData DailyData;
    /// The CurrentLevelNumber of each level that was moved to the front of its list.
    QList<int> newLevelNumbers;
    /// The category that the menu shows.
    LevelTargetEnum currentLEvelType = LevelTargetEnum::Free;

    Event<> ChangeLevelTarget;
    /// The lists were replaced.
    Event<> PackLoaded;

private:
    void OnChangeLevelTarget() { ChangeLevelTarget.Raise(); }
    void OnPackDelivered(const LevelList& levels);
    void SortIntoLists(const LevelList& levels);
    void SetNewLevelFromDownList(LevelList& levels, const QString& today);

    /// The place in LevelListAll, by level number.
    QHash<int, int> _placeOfLevel;
};
