/*
 * Shows the levels of one target as a scrolling list of cards, narrowed by their progress. Init
 * restores the target's scroll position and stores target and state, then ShowLevels filters the
 * levels into LevelData and asks for one card per entry. The list calls back with an index into
 * that filtered LevelData, to fill a card or pass on a click or press. The end of a drag saves the
 * position, and a change in progress builds the list again.
 */
#include "screens/levels/BaseLevelList.h"

#include "data/levels/LevelManager.h"
#include "data/progress/LevelsStorage.h"
#include "framework/base/DebugLogger.h"
#include "framework/constants/Helpers.h"
#include "framework/settings/AppSettings.h"
#include "screens/levels/LevelItem.h"
#include "services/localization/LocalizationManager.h"

namespace {

/// Only so many cards at the head of a list can be marked as new.
constexpr int NewCards = 4;

struct PositionSetting
{
    float (*Get)();
    void (*Set)(float);
};

/// In the order of LevelTargetEnum.
constexpr PositionSetting PositionSettings[] = {
    {[] { return 0.0F; }, [](float) {}},
    {AppSettings::IndexViewFree, AppSettings::SetIndexViewFree},
    {AppSettings::IndexViewOtherLight, AppSettings::SetIndexViewOtherLight},
    {AppSettings::IndexViewOtherMedium, AppSettings::SetIndexViewOtherMedium},
    {AppSettings::IndexViewOtherHard, AppSettings::SetIndexViewOtherHard},
    {AppSettings::IndexViewHistory, AppSettings::SetIndexViewHistory}};

// The cast turns a negative value into a huge one, so a single comparison catches both ends. With
// six entries, 5 is the last index accepted and 6 throws.
const PositionSetting& PositionOf(LevelTargetEnum levelTarget)
{
    if (static_cast<size_t>(levelTarget) >= std::size(PositionSettings))
        throw std::out_of_range("levelTarget");
    return PositionSettings[static_cast<size_t>(levelTarget)];
}

// Custom levels are gathered from their progress records, and a record without level data is
// skipped. The list is returned by value, so the caller can erase from it freely.
LevelList LevelsOf(LevelTargetEnum levelTarget)
{
    if (levelTarget != LevelTargetEnum::Custom)
        return LevelManager::Instance().ListOf(levelTarget);
    LevelList levels;
    for (const LevelProgressPtr& progress : LevelsStorage::Instance().LevelCustomProgress) {
        if (progress->LevelData)
            levels.push_back(*progress->LevelData);
    }
    return levels;
}

// Meant for a list that is empty after filtering. Three custom levels, all solved and hidden, give
// "levels_all_solved", because the unfiltered list still has them; "levels_none_custom" needs that
// one to be empty too.
const char* EmptyKeyOf(LevelTargetEnum levelTarget, LevelStateEnum state)
{
    if (state != LevelStateEnum::Undefined)
        return state == LevelStateEnum::Start ? "levels_none_started" : "levels_none_solved";
    return LevelsOf(levelTarget).empty() && levelTarget == LevelTargetEnum::Custom ? "levels_none_custom"
                                                                                   : "levels_all_solved";
}

} // namespace

void BaseLevelList::Init(LevelTargetEnum levelTarget, bool isUpToFirstLevel, LevelStateEnum levelStateEnum)
{
    // A target without an entry throws here, before any member has changed.
    const float position = PositionOf(levelTarget).Get();
    LevelTarget = levelTarget;
    _state = levelStateEnum;
    ScrollBar->SetValue(isUpToFirstLevel ? 0 : position);
    ShowLevels();
}

void BaseLevelList::ShowLevels()
{
    // The state is empty until Init has run, and a progress event may ask for the list before
    // that.
    if (!_state)
        return;
    // LevelData has to be replaced before Spawn, as the cards are filled by index from it.
    LevelData = PrepareListView(LevelsOf(LevelTarget), *_state);
    DebugLogger::Log("BaseLevelList levels count = " + QString::number(LevelData.size()));

    NoWorksElement->setVisible(LevelData.empty());
    if (LevelData.empty())
        setProperty("emptyKey", EmptyKeyOf(LevelTarget, *_state));
    ScrollListWrapper->Spawn(static_cast<int>(LevelData.size()));
}

LevelList BaseLevelList::PrepareListView(LevelList levels, LevelStateEnum state) const
{
    const bool hidesSolved = AppSettings::IsHideComplete();
    std::erase_if(levels, [&](const ::LevelData& level) {
        const LevelProgressPtr progress = LevelsStorage::Instance().ProgressOf(level);
        const bool isSolved = progress && progress->IsFinished();
        if (state == LevelStateEnum::Start)
            return isSolved || !progress || !progress->IsStarted();
        // The setting that hides solved levels has no say in the started and completed lists. A
        // level without a progress record counts as unsolved, so it stays in the general list and
        // is dropped from the other two.
        return state == LevelStateEnum::Complete ? !isSolved : hidesSolved && isSolved;
    });
    return levels;
}

void BaseLevelList::SaveLastPosition()
{
    PositionOf(LevelTarget).Set(static_cast<float>(ScrollBar->Value()));
}

bool BaseLevelList::IsTablet()
{
    return Helpers::IsTablet();
}

void BaseLevelList::Awake()
{
    ScrollListWrapper->OnRefresh = {this, &BaseLevelList::OnItemRefreshFree};
    ScrollListWrapper->OnClick = {this, &BaseLevelList::OnSetClickCallback};
    ScrollListWrapper->OnPress = {this, &BaseLevelList::OnSetPressCallback};
    Scroll->DragFinished.Subscribe(this, &BaseLevelList::SaveLastPosition);
    // The language can change, and cloud copies can arrive, while the list is in sight.
    LocalizationManager->LockitUpdated.Subscribe(ScrollListWrapper, &ScrollList::Refresh);
    LevelsStorage::Instance().UpdateLevelComplete.Subscribe(this, [this] {
        // The cards are redrawn at once from the old LevelData. A level that now fails the filter,
        // such as one just solved while solved ones are hidden, leaves only with the delayed
        // ShowLevels.
        ScrollListWrapper->Refresh();
        // A card may have made the change itself, and keeps its level until it has finished.
        Invoke(0, [this] { ShowLevels(); });
    });
}

void BaseLevelList::OnItemRefreshFree(QQuickItem* card, int dataIndex)
{
    const ::LevelData& level = LevelData.at(dataIndex);
    // The index is the place in the filtered list. A new level in fifth place, index 4, is not
    // marked, but it will be once a level ahead of it is filtered out.
    const bool isNew =
        dataIndex < NewCards && LevelManager::Instance().newLevelNumbers.contains(level.CurrentLevelNumber);
    GetComponent<LevelItem>(card)->Initialize(level, isNew);
}

void BaseLevelList::OnSetClickCallback(QQuickItem* card, int dataIndex)
{
    GetComponent<LevelItem>(card)->OnClickLevel(dataIndex);
}

void BaseLevelList::OnSetPressCallback(QQuickItem* card, int dataIndex, bool pressed)
{
    GetComponent<LevelItem>(card)->OnPressLevel(dataIndex, pressed);
}

#include "moc_BaseLevelList.cpp"
