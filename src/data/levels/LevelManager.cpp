/*
 * Holds the delivered level pack, splits it by category and answers lookups in it. Each delivery
 * rebuilds the lists, moves new levels to the front of four of them, records a new day, and only
 * then tells the listeners. The number of new levels depends on a day count in UserStorage and a
 * date in AppSettings, which are read for the lists before they are updated.
 */
#include "data/levels/LevelManager.h"

#include "data/IRemoteValues.h"
#include "data/Saturate.h"
#include "data/files/AppPath.h"
#include "data/files/FileManager.h"
#include "data/progress/LevelsStorage.h"
#include "data/user/UserStorage.h"
#include "framework/base/DebugLogger.h"
#include "framework/constants/ConstantGame.h"
#include "framework/settings/AppSettings.h"
#include "platform/ports/IClock.h"

namespace {

// For each list and each counted day: a day count of 3 makes six levels of a list new.
constexpr int NewLevelsPerDay = 2;

/// The list that a level of this category is sorted into, or null.
LevelList LevelManager::*CategoryList(LevelTargetEnum type)
{
    switch (type) {
    case LevelTargetEnum::Free:
        return &LevelManager::LevelListFree;
    case LevelTargetEnum::OtherLight:
        return &LevelManager::LevelListOtherLight;
    case LevelTargetEnum::OtherMedium:
        return &LevelManager::LevelListOtherMedium;
    case LevelTargetEnum::OtherHard:
    case LevelTargetEnum::Undefined:
        return &LevelManager::LevelListOtherHard;
    case LevelTargetEnum::Custom:
        return &LevelManager::LevelListHystory;
    case LevelTargetEnum::Daily:
        break;
    }
    // Daily ends here, as does a number outside the enumeration. Such a level stays in
    // LevelListAll only.
    return nullptr;
}

} // namespace

void LevelManager::Initialize()
{
    Container::Current().Provide(*this);
}

void LevelManager::Initialized(Callback<> complete)
{
    InitCompete = false;
    FileManager& files = *FileManager::Instance();
    // The daily list is simply replaced when it comes; it raises no event and does not run
    // `complete`.
    files.GetLevelsInfo<QStringList>(AppPath::DailyFile(), false,
                                     {this, [this](const QStringList& fens) { DailyData = {fens}; }});
    files.GetLevelsInfo<LevelList>(AppPath::LevelsFile(), false, {this, [this, complete](const LevelList& levels) {
                                                                      OnPackDelivered(levels);
                                                                      complete();
                                                                  }});
}

void LevelManager::OnPackDelivered(const LevelList& levels)
{
    SortIntoLists(levels);
    ConstantGame::SetLevelCount(static_cast<int>(levels.size()));

    const QString today = Resolve<IClock>().Now().toString(AppSettings::LastDateFormat);
    // Each delivery marks its own new levels: numbers kept from an earlier pack would mark levels that are not new.
    newLevelNumbers.clear();
    for (LevelList* list : {&LevelListHystory, &LevelListOtherLight, &LevelListOtherMedium, &LevelListOtherHard})
        SetNewLevelFromDownList(*list, today);

    UserStorage& user = UserStorage::Instance();
    // Has to follow the loop above, which compares the same stored date. A second delivery on the
    // same day finds the dates equal and does not count the day again.
    if (today != AppSettings::LastDateTime()) {
        AppSettings::SetLastDateTime(today);
        // 1LL widens the sum, so that it cannot overflow before Saturate sees it.
        user.SetCountNewLevel(Saturate(user.CountNewLevel() + 1LL));
    }
    DebugLogger::Log(QString("SetNewLevelFromDownList = %1").arg(user.CountNewLevel()));

    // The progress table has to fit the new pack before anybody looks at a list.
    PackLoaded.Raise();
    // Listeners of this event and of PackLoaded still see InitCompete as false during the first
    // delivery.
    SetNewLevelTarget(LevelTargetEnum::OtherLight);
    InitCompete = true;
}

void LevelManager::SortIntoLists(const LevelList& levels)
{
    LevelListAll = levels;
    LevelListFree = LevelListOtherLight = LevelListOtherMedium = LevelListOtherHard = LevelListHystory = {};
    _placeOfLevel.clear();

    for (int place = 0; LevelData & level : LevelListAll) {
        _placeOfLevel.insert(level.LevelNumber, place++);
        if (const auto category = CategoryList(level.LevelType)) {
            LevelList& list = this->*category;
            // Set before the copy is made, so that the entry in LevelListAll and the one in the
            // category list carry the same number.
            level.CurrentLevelNumber = static_cast<int>(list.size()) + 1;
            list.push_back(level);
        }
    }
}

void LevelManager::SetNewLevelFromDownList(LevelList& levels, const QString& today)
{
    const QString lastDate = AppSettings::LastDateTime();
    // On a new day the remote value stands in for the day that is not counted yet. With a day
    // count of 3 and a remote value of 2, the first delivery takes 2 * 3 + 2 = 8 levels; a second
    // one that day takes 2 * 4 = 8.
    qint64 count = qint64(NewLevelsPerDay) * UserStorage::Instance().CountNewLevel();
    if (today != lastDate)
        count += Resolve<IRemoteValues>().GetValueInt("add_new_level_count");
    DebugLogger::Log(
        QString(" SetNewLevelFromDownList date = %1 lastDate = %2 count = %3").arg(today, lastDate).arg(count));
    if (count <= 0 || levels.empty())
        return;

    // The levels at the end of a list are the new ones, so the walk runs backwards, and stops at
    // the front when the count exceeds the list.
    const auto end = levels.rbegin() + std::min<std::ptrdiff_t>(count, std::ssize(levels));
    for (auto level = levels.rbegin(); level != end; ++level) {
        // The four lists share these numbers, and a place that another list has entered already is
        // not added again.
        if (!newLevelNumbers.contains(level->CurrentLevelNumber))
            newLevelNumbers.append(level->CurrentLevelNumber);
    }
    // Brings the tail to the front in its own order: a count of 2 turns 1 2 3 4 5 into 4 5 1 2 3.
    // The remainder keeps the shift inside the list; a count of 5 leaves these five as they are.
    std::rotate(levels.begin(), levels.end() - count % std::ssize(levels), levels.end());
}

const LevelList& LevelManager::ListOf(LevelTargetEnum type) const
{
    static const LevelList none;
    // Must come before CategoryList, which would answer the hard list for Undefined.
    if (type == LevelTargetEnum::Undefined)
        return LevelListAll;
    const auto category = CategoryList(type);
    return category ? this->*category : none;
}

const LevelData* LevelManager::FindLevel(int levelNumber) const
{
    const auto place = _placeOfLevel.constFind(levelNumber);
    return place == _placeOfLevel.cend() ? nullptr : &LevelListAll[*place];
}

LevelData LevelManager::GetNextLevel(const LevelData& currentLevel) const
{
    const LevelList& levels = ListOf(currentLevel.LevelType);
    // Custom levels are numbered apart, so the number alone does not identify a level.
    auto candidate = std::ranges::find_if(levels, [&](const LevelData& level) {
        return level.LevelNumber == currentLevel.LevelNumber && level.IsCustom == currentLevel.IsCustom;
    });
    // A level that is not in the list, or is its last, continues from the front. In an empty list
    // the loop below does not run, and the current level is returned.
    if (candidate == levels.end() || ++candidate == levels.end())
        candidate = levels.begin();

    // The walk stops at the list's last entry, and then yields the one that it visited before.
    const LevelData* lastVisited = &currentLevel;
    for (; candidate != levels.end(); ++candidate) {
        // An unfinished level is the answer, while one without a progress entry ends the walk.
        // With levels 1 to 5, the current one 3, and 4 and 5 finished, the result is 4.
        const LevelProgressPtr progress = LevelsStorage::Instance().FindProgress(candidate->LevelNumber);
        if (progress && !progress->IsFinished())
            return *candidate;
        if (!progress || candidate + 1 == levels.end())
            break;
        lastVisited = &*candidate;
    }
    return *lastVisited;
}

void LevelManager::SetNewLevelTarget(LevelTargetEnum type)
{
    // Stored before the event, so that listeners read the new category.
    currentLEvelType = type;
    OnChangeLevelTarget();
}
