/*
 * Keeps the progress of pack levels and custom levels in memory, on disk and, where a cloud
 * service exists, in its copies. Pack progress is indexed by level number, custom progress is
 * searched by number, and LevelListItems is the list of saved levels that is itself saved.
 * Initialize loads the files and connects the events. An update then changes memory first, and
 * goes on to Write, List and Upload in that order. Keys of saves that the disk refused wait in
 * _unsaved, and are retried after a later write succeeds or when the game pauses.
 */
#include "data/progress/LevelsStorage.h"

#include "data/Saturate.h"
#include "data/files/AppPath.h"
#include "data/files/FailedSaves.h"
#include "data/files/File.h"
#include "data/levels/LevelManager.h"
#include "data/progress/ICloudSaves.h"
#include "data/user/UserStorage.h"
#include "framework/base/DebugLogger.h"
#include "framework/constants/ConstantGame.h"
#include "platform/engine/FrameLoop.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

#include <QFileInfo>

#include <set>

namespace {

constexpr int LevelStarsCount = 3;
/// Far above the save of the longest game that a save may hold, which takes under a megabyte. A larger file is not
/// worth the memory that reading it would take.
constexpr qint64 LargestSave = qint64{4} << 20;

QString SavePath(int levelNumber, bool isCustom)
{
    return AppPath::SaveFolderOf(isCustom) + AppPath::SaveFileOf(levelNumber, isCustom);
}

// Answers null for a missing file as well as for one that cannot be used. The latter is also
// reported and handed to KeepAside, since the caller will go on with a fresh progress for that
// number and may save over the path.
LevelProgressPtr ReadSave(int levelNumber, bool isCustom)
{
    const QString path = SavePath(levelNumber, isCustom);
    if (!File::Exists(path))
        return nullptr;

    // Preset for the one failure that FromJson does not report: text that reads well but belongs
    // to another level number.
    QString fault = "it is the save of another level";
    try {
        // The size is checked before the file is read, and the throw leads to the same report as a
        // failed read.
        if (QFileInfo(path).size() > LargestSave)
            throw FileError(path, "it is larger than any save");
        auto progress = LevelProgress::FromJson(File::ReadAllText(path), &fault);
        if (progress && progress->LevelData->LevelNumber == levelNumber) {
            DebugLogger::Log(QString("LevelType = %1").arg(static_cast<int>(progress->LevelData->LevelType)));
            // The folder decides, so that the progress is saved again where it was found.
            progress->IsCustom = progress->LevelData->IsCustom = isCustom;
            return std::make_shared<LevelProgress>(std::move(*progress));
        }
    } catch (const FileError& error) {
        fault = error.what();
    }
    qWarning("Cannot read %s: %s", qUtf8Printable(path), qUtf8Printable(fault));
    Files::KeepAside(path);
    return nullptr;
}

// A failure is logged and not passed on, so callers carry on with the rest of their cleaning up.
void DeleteSave(int levelNumber, bool isCustom)
{
    try {
        File::Delete(SavePath(levelNumber, isCustom));
    } catch (const FileError& error) {
        qWarning("Cannot delete %s", error.what());
    }
}

std::set<int> CustomNumbersOnDisk()
{
    std::set<int> numbers;
    for (const QString& path : Directory::GetFiles(AppPath::SavesCustomPath(), "*_custom.save")) {
        // "12_custom.save" gives 12, and negative numbers are skipped. The set keeps the numbers
        // in order, which NextCustomLevelNumber needs to find the highest.
        if (const int number = QFileInfo(path).fileName().section('_', 0, 0).toInt(); number >= 0)
            numbers.insert(number);
    }
    return numbers;
}

auto HasNumber(int levelNumber)
{
    // A progress may have no level record yet, as FitTableToPack leaves it when the pack does not
    // know the level. The number is captured by value because the predicate outlives this call.
    return [=](const LevelProgressPtr& progress) {
        return progress->LevelData && progress->LevelData->LevelNumber == levelNumber;
    };
}

auto Lists(int levelNumber, bool isCustom)
{
    return [=](const LevelListItem& item) { return item.LevelNumber == levelNumber && item.IsCustom == isCustom; };
}

} // namespace

LevelsStorage::LevelsStorage()
{
    DebugLogger::Log("new LevelStorage");
}

void LevelsStorage::Initialize()
{
    // Loading comes before the subscriptions, so that their handlers find a filled table.
    Load();
    LevelManager::Instance().PackLoaded.Subscribe(this, &LevelsStorage::OnPackLoaded);
    // The game may never come back from this pause.
    FrameLoop::Instance().PauseChanged.Subscribe(this, [this](bool paused) {
        if (paused) {
            FailedSaves::Instance().Finish();
            WriteUnsaved();
        }
    });
    InitCompete = true;
    DebugLogger::Log("Initialized LevelsStorage complete");

    if (auto* cloud = TryResolve<ICloudSaves>()) {
        cloud->CompleteAutorization.Subscribe(this, &LevelsStorage::SyncFromCloud);
        // The sign-in starts before the store does, and may have been quicker.
        if (cloud->IsLogin())
            SyncFromCloud();
    }
}

// Rebuilds everything from the files. The table has to be emptied first, because FitTableToPack
// reads a save just for slots that are null, and both loading steps append to LevelListItems. The
// list is written last, once they have filled it.
void LevelsStorage::Load()
{
    LevelsProgress.clear();
    LevelCustomProgress.clear();
    LevelListItems.clear();
    FitTableToPack();
    LoadCustomLevels();
    CountLevelCompleteUpdate();
    UpdateLevelList();
}

// Can run again whenever the size of the pack changes. When it grows from 50 to 80 levels, slots 0
// to 49 keep their objects and 50 to 79 are read from disk. Afterwards no slot is null, which
// Count's caller and Score depend on.
void LevelsStorage::FitTableToPack()
{
    const int count = ConstantGame::LevelCount();
    LevelsProgress.resize(count);
    // Entries beyond a smaller pack go with their slots; otherwise a pack that grew again would
    // read those saves anew and list them twice.
    std::erase_if(LevelListItems,
                  [=](const LevelListItem& item) { return !item.IsCustom && item.LevelNumber >= count; });

    for (int number = 0; number < count; ++number) {
        LevelProgressPtr& progress = LevelsProgress[number];
        // The assignment inside the condition reads the save and tests it in one go; a null answer
        // falls through to the fresh progress below.
        if (!progress && (progress = ReadSave(number, false))) {
            LevelListItems.push_back({number, false, progress->LastFEN});
            continue;
        }
        if (!progress)
            progress = std::make_shared<LevelProgress>();
        // A game that was played keeps the record that it was played from.
        const LevelData* level = LevelManager::Instance().FindLevel(number);
        if (level && !progress->IsStarted() && !progress->IsFinished())
            progress->LevelData = *level;
    }
}

// The counts are taken again because they go by the category in each level record, and the records
// may have been filled in just now.
void LevelsStorage::OnPackLoaded()
{
    FitTableToPack();
    CountLevelCompleteUpdate();
    OnUpdateLevel();
}

void LevelsStorage::LoadCustomLevels()
{
    for (const int number : CustomNumbersOnDisk()) {
        if (const LevelProgressPtr progress = ReadSave(number, true)) {
            LevelCustomProgress.push_back(progress);
            LevelListItems.push_back({number, true, progress->LastFEN});
        }
    }
}

LevelProgressPtr LevelsStorage::ProgressOf(const LevelData& levelData) const
{
    // Custom levels have numbers of their own, so the same number may exist in the pack as well.
    if (levelData.IsCustom)
        return FindCustomProgress(levelData.LevelNumber);
    // A daily puzzle's number is made from its date, and a large pack has a level of that number too.
    return levelData.LevelType == LevelTargetEnum::Daily ? nullptr : FindProgress(levelData.LevelNumber);
}

LevelProgressPtr LevelsStorage::FindProgress(int levelNumber) const
{
    return levelNumber >= 0 && levelNumber < std::ssize(LevelsProgress) ? LevelsProgress[levelNumber] : nullptr;
}

LevelProgressPtr LevelsStorage::FindCustomProgress(int levelNumber) const
{
    const auto found = std::ranges::find_if(LevelCustomProgress, HasNumber(levelNumber));
    return found == LevelCustomProgress.end() ? nullptr : *found;
}

bool LevelsStorage::IsLevelWasCompleted(int levelNumber, bool isCustom) const
{
    // True as soon as a save file exists, even when the level was merely started.
    return File::Exists(SavePath(levelNumber, isCustom));
}

int LevelsStorage::NextCustomLevelNumber() const
{
    // Files count too: a sync may have brought some that are not loaded yet.
    std::set<int> taken = CustomNumbersOnDisk();
    for (const LevelProgressPtr& progress : LevelCustomProgress)
        taken.insert(progress->LevelData->LevelNumber);

    // Counting on from the highest number leaves gaps alone: 0, 1 and 4 give 5. With nothing taken
    // the answer is 0. When the largest int is taken, the search wraps to 0 and finds the first
    // gap.
    int number = taken.empty() ? 0 : *taken.rbegin();
    while (taken.contains(number))
        number = number == std::numeric_limits<int>::max() ? 0 : number + 1;
    return number;
}

bool LevelsStorage::UpdateLevelProgress(const LevelData& levelData, LevelProgressPtr levelProgress,
                                        const QString& chessState)
{
    if (levelData.IsCustom)
        return UpdateCustomLevelProgress(levelData, levelProgress, chessState);
    // Null for a daily puzzle or a number outside the table; nothing is saved then.
    const LevelProgressPtr stored = ProgressOf(levelData);
    if (!stored)
        return false;

    DebugLogger::Log("<color=red> SAVE </color>");
    // The two are one object, unless the level is being played again or a sync has reloaded the table meanwhile.
    levelProgress->Score = std::max(stored->Score, levelProgress->Score);
    levelProgress->Stars = std::max(stored->Stars, levelProgress->Stars);
    levelProgress->IsUnloked |= stored->IsUnloked;
    levelProgress->ChessState = chessState;
    levelProgress->LevelData = levelData;
    // The index is within the table, because ProgressOf has just found a progress there.
    LevelsProgress[levelData.LevelNumber] = levelProgress;

    const bool isSaved = Write(*levelProgress);
    // A level is listed once its file is there, for the list is what the cloud copies are compared by.
    const bool isNew = isSaved && List(*levelProgress);
    // The score and the counts come from memory, so they are brought up to date even when the file
    // could not be written.
    SetNewAllScore();
    if (isSaved)
        Upload(levelData.LevelNumber, false, isNew);
    CountLevelCompleteUpdate();
    OnUpdateLevel();
    return false;
}

// Unlike for a pack level, the stored score and stars are not merged in: the given progress simply
// takes the place of the old one, or is added when the number is new.
bool LevelsStorage::UpdateCustomLevelProgress(const LevelData& levelData, LevelProgressPtr levelProgress,
                                              const QString& chessState)
{
    levelProgress->ChessState = chessState;
    levelProgress->LevelData = levelData;
    // Both flags are needed. The record's one chooses the folder and file name in WriteFile, and
    // the progress's own one is part of the save.
    levelProgress->IsCustom = levelProgress->LevelData->IsCustom = true;

    const auto stored = std::ranges::find_if(LevelCustomProgress, HasNumber(levelData.LevelNumber));
    if (stored == LevelCustomProgress.end())
        LevelCustomProgress.push_back(levelProgress);
    else
        *stored = levelProgress;

    const bool isSaved = Write(*levelProgress);
    const bool isNew = isSaved && List(*levelProgress);
    if (isSaved)
        Upload(levelData.LevelNumber, true, isNew);
    CountLevelCompleteUpdate();
    return std::ssize(LevelCustomProgress) < levelData.LevelNumber;
}

// Saves during play without waiting for the disk, and uploads nothing for the move itself. A
// progress that is not the stored object needs merging into the table, so it takes the full path
// of UpdateLevelProgress.
void LevelsStorage::UpdateLevelProgressSoon(const LevelData& levelData, LevelProgressPtr levelProgress,
                                            const QString& chessState)
{
    // The match's progress is the stored one since its start, unless a sync has reloaded the table meanwhile.
    if (ProgressOf(levelData) != levelProgress) {
        UpdateLevelProgress(levelData, levelProgress, chessState);
        return;
    }
    levelProgress->ChessState = chessState;
    // A copy, for the game goes on meanwhile.
    auto bytes = [progress = *levelProgress] { return progress.ToJson().toUtf8(); };
    // The key is copied into the callback, as `levelData` may be gone by the time the write ends.
    const std::pair key{levelData.LevelNumber, levelData.IsCustom};
    FailedSaves::Instance().WriteSoon(FailedSaves::What::Progress, SavePath(key.first, key.second), std::move(bytes),
                                      {this, [this, key](bool isWritten) { OnWrittenSoon(key, isWritten); }});
}

// Only the key of a failed save is kept, so a retry writes the progress as it stands by then.
// After a success the progress is looked up again, since the table may have been reloaded
// meanwhile. The level is then listed if it was not, and older refused saves get their turn.
void LevelsStorage::OnWrittenSoon(std::pair<int, bool> key, bool isWritten)
{
    if (!isWritten) {
        _unsaved.insert(key);
        return;
    }
    _unsaved.erase(key);
    const LevelProgressPtr progress = key.second ? FindCustomProgress(key.first) : FindProgress(key.first);
    if (progress && progress->LevelData)
        List(*progress);
    WriteUnsaved();
}

void LevelsStorage::ResetLevelProgress(const LevelData& levelData)
{
    // Held to the end: `levelData` may be the record inside it.
    const LevelProgressPtr old = ProgressOf(levelData);
    if (!old && !levelData.IsCustom)
        return;
    // A level that has no progress has nothing to reset, and a save written now would use up its first attempt. So
    // has one that was only opened, for keys or an ad, which still stands at its first position.
    const bool isUntouched = old && !old->IsStarted() && !old->IsFinished();
    const bool isOnlyOpened = isUntouched && old->LastFEN == levelData.FEN;
    // An untouched pack level is therefore still reset when it has a save file and its LastFEN
    // differs from the level's first position.
    if (isUntouched && !levelData.IsCustom && (isOnlyOpened || !IsLevelWasCompleted(levelData.LevelNumber, false)))
        return;

    // A new object, unlocked and with no score, stars or moves. The old one is not cleared in
    // place, because a match may still share it.
    const auto fresh = std::make_shared<LevelProgress>(true);
    fresh->LevelData = levelData;
    if (!levelData.IsCustom) {
        LevelsProgress[levelData.LevelNumber] = fresh;
        Store(*fresh);
        SetNewAllScore();
        OnUpdateLevel();
        CountLevelCompleteUpdate();
    } else if (old) {
        fresh->IsCustom = true;
        fresh->LastFEN = levelData.FEN;
        // Found by identity of the object, which ProgressOf took from this same list.
        std::ranges::replace(LevelCustomProgress, old, fresh);
        Store(*fresh);
        CountLevelCompleteUpdate();
        OnUpdateLevel();
    }
    OnResetLevel();
}

void LevelsStorage::DeleteCustomLevelProgress(LevelProgressPtr levelProgress)
{
    if (levelProgress->LevelData && levelProgress->LevelData->IsCustom) {
        const int number = levelProgress->LevelData->LevelNumber;
        std::erase_if(LevelCustomProgress, HasNumber(number));
        // Forgotten before the file is deleted, so that no waiting retry writes the save back. The
        // parameter holds its own share of the progress, which therefore survives its removal from
        // the list.
        ForgetUnsaved(number, true);
        if (IsLevelWasCompleted(number, true))
            DeleteCustomSave(number);
    }
    CountLevelCompleteUpdate();
    OnDeleteCustomLevel();
    OnUpdateCustomLevel();
}

// Removes the cloud copy, the file and the list entry. The entry has to go before UpdateLevelList,
// which writes the list as it stands in memory, and the shortened list is sent to the cloud last.
void LevelsStorage::DeleteCustomSave(int levelNumber)
{
    if (auto* cloud = TryResolve<ICloudSaves>())
        cloud->Delete({AppPath::SavesCustomPath(), AppPath::SaveFileOf(levelNumber, true), false}, {});
    DeleteSave(levelNumber, true);
    std::erase_if(LevelListItems, Lists(levelNumber, true));
    UpdateLevelList();
    SendList();
}

// Deletes the preferences and the progress of the pack levels; custom levels and their files stay.
// The slots get empty objects instead of null, since the loops over the table do not test for it.
void LevelsStorage::ClearProgress()
{
    Preferences::Instance().DeleteAll();
    Preferences::Instance().Save();
    for (int number = 0; number < std::ssize(LevelsProgress); ++number) {
        LevelsProgress[number] = std::make_shared<LevelProgress>();
        ForgetUnsaved(number, false);
        DeleteSave(number, false);
    }
    UpdateLevelList();
    OnUpdateLevel();
}

// Serves the reset, which adds no list entry, so the save is uploaded without the list.
void LevelsStorage::Store(const LevelProgress& progress)
{
    if (Write(progress))
        Upload(progress.LevelData->LevelNumber, progress.LevelData->IsCustom, false);
}

bool LevelsStorage::Write(const LevelProgress& progress)
{
    if (!WriteFile(progress))
        return false;
    // The disk takes saves again: those that it refused before follow, from what the game kept of them.
    WriteUnsaved();
    return true;
}

// Each pass either removes a key or ends the loop. A key goes when its progress no longer exists
// or when WriteFile succeeds. A refusal has to stop the loop, as the same key would come up first
// again. WriteFile is called directly because Write would lead back here.
void LevelsStorage::WriteUnsaved()
{
    while (!_unsaved.empty()) {
        // A copy, not a reference: WriteFile erases this very entry, and the number is still
        // needed for the upload.
        const auto [number, isCustom] = *_unsaved.begin();
        const LevelProgressPtr unsaved = isCustom ? FindCustomProgress(number) : FindProgress(number);
        if (!unsaved || !unsaved->LevelData) {
            _unsaved.erase(_unsaved.begin());
            continue;
        }
        if (!WriteFile(*unsaved))
            break;
        // List runs before Upload and answers whether the level is new to the list, which decides
        // whether the list is sent along.
        Upload(number, isCustom, List(*unsaved));
    }
    if (_isListUnsaved)
        UpdateLevelList();
}

// Needs a progress with a level record, as the path and the key come from it. Keeps _unsaved in
// step with the outcome, so callers need not do so themselves.
bool LevelsStorage::WriteFile(const LevelProgress& progress)
{
    const std::pair key{progress.LevelData->LevelNumber, progress.LevelData->IsCustom};
    const bool isSaved = FailedSaves::Instance().Write(FailedSaves::What::Progress, SavePath(key.first, key.second),
                                                       progress.ToJson().toUtf8());
    if (isSaved)
        _unsaved.erase(key);
    else
        _unsaved.insert(key);
    return isSaved;
}

// A refused save is remembered in two places, by key here and by path in FailedSaves, and both
// must let go of it.
void LevelsStorage::ForgetUnsaved(int levelNumber, bool isCustom)
{
    _unsaved.erase({levelNumber, isCustom});
    FailedSaves::Instance().Forget(SavePath(levelNumber, isCustom));
}

// True just when an entry was added. A level already listed keeps its entry unchanged, including
// the position noted there.
bool LevelsStorage::List(const LevelProgress& progress)
{
    const int number = progress.LevelData->LevelNumber;
    const bool isCustom = progress.LevelData->IsCustom;
    if (std::ranges::any_of(LevelListItems, Lists(number, isCustom)))
        return false;
    LevelListItems.push_back({number, isCustom, progress.LastFEN});
    UpdateLevelList();
    return true;
}

void LevelsStorage::Upload(int levelNumber, bool isCustom, bool withList)
{
    if (auto* cloud = TryResolve<ICloudSaves>()) {
        const QString fileName = AppPath::SaveFileOf(levelNumber, isCustom);
        cloud->SendSaveGame({AppPath::SaveFolderOf(isCustom), fileName, true}, LogUpload(fileName), withList);
    }
}

// A failure sets the flag that makes WriteUnsaved try the list again.
void LevelsStorage::UpdateLevelList()
{
    _isListUnsaved =
        !FailedSaves::Instance().Write(FailedSaves::What::Progress, AppPath::SavesPath() + AppPath::LevelListFile,
                                       LevelListItem::ListToJson(LevelListItems).toUtf8());
}

// Counts afresh from zero instead of adjusting, so it may be called after any change. Progress in
// LevelCustomProgress is not counted. An empty table leaves the counts at 0 and raises no event.
void LevelsStorage::CountLevelCompleteUpdate()
{
    MaxOpenLevelFree = MaxOpenLevelOtherLight = MaxOpenLevelOtherMedium = MaxOpenLevelOtherHard = 0;
    MaxOpenLevelHystory = MaxOpenLevelAll = MaxStartedLevelAll = 0;
    if (LevelsProgress.empty())
        return;

    for (const LevelProgressPtr& progress : LevelsProgress) {
        if (progress->LevelData)
            Count(*progress);
    }
    OnUpdateLevelComplete();
}

// Each comparison adds 1 or 0. A finished OtherLight level raises MaxOpenLevelOtherLight and
// MaxOpenLevelAll, while a finished Custom one raises MaxOpenLevelHystory alone. A level that is
// started but unfinished goes into MaxStartedLevelAll, and leaves it once finished.
void LevelsStorage::Count(const LevelProgress& progress)
{
    using enum LevelTargetEnum;
    const LevelTargetEnum type = progress.LevelData->LevelType;
    if (!progress.IsFinished()) {
        MaxStartedLevelAll += type != Custom && progress.IsStarted();
        return;
    }
    MaxOpenLevelFree += type == Free;
    MaxOpenLevelOtherLight += type == OtherLight;
    MaxOpenLevelOtherMedium += type == OtherMedium;
    MaxOpenLevelOtherHard += type == OtherHard;
    MaxOpenLevelHystory += type == Custom;
    MaxOpenLevelAll += type != Custom;
}

int LevelsStorage::GetCountOpenLevels() const
{
    return MaxOpenLevelFree + MaxOpenLevelOtherLight + MaxOpenLevelOtherMedium + MaxOpenLevelOtherHard +
           MaxOpenLevelHystory;
}

int LevelsStorage::GetCountOpenLevels(const LevelData& currentLevel) const
{
    // Indexed by the numeric value of the category, so this order must follow LevelTargetEnum. A
    // value past the sixth entry makes at() throw std::out_of_range.
    const std::array byCategory{0,
                                MaxOpenLevelFree,
                                MaxOpenLevelOtherLight,
                                MaxOpenLevelOtherMedium,
                                MaxOpenLevelOtherHard,
                                MaxOpenLevelHystory};
    return byCategory.at(qToUnderlying(currentLevel.LevelType));
}

int LevelsStorage::TotalStars() const
{
    return ConstantGame::LevelCount() * LevelStarsCount;
}

int LevelsStorage::Score() const
{
    // Summed in 64 bits and narrowed at the end, so that many large scores cannot overflow on the
    // way. Custom progress adds nothing.
    qint64 sum = UserStorage::Instance().DailyScore();
    for (const LevelProgressPtr& progress : LevelsProgress)
        sum += progress->Score;
    return Saturate(sum);
}

void LevelsStorage::SetCustomLevelNumber(int number)
{
    _customLevelNumber = number;
    OnUpdateCustomLevel();
}
