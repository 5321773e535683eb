#include "services/games/CloudSync.h"

#include "data/files/AppPath.h"
#include "data/levels/LevelManager.h"
#include "data/levels/LevelPack.h"
#include "data/levels/LevelResult.h"
#include "data/progress/LevelsStorage.h"
#include "framework/base/DebugLogger.h"
#include "platform/storage/Files.h"
#include "services/games/UnsentSaves.h"

namespace {

/// Far above what a player makes, and far below the end of an int, since new levels are numbered on from the highest.
constexpr int HighestCustomNumber = 1'000'000;

RequestInfo RequestFor(int number, bool isCustom, bool isSaving)
{
    return {AppPath::SaveFolderOf(isCustom), AppPath::SaveFileOf(number, isCustom), isSaving};
}

bool IsUnsent(int number, bool isCustom)
{
    return UnsentSaves::Contains(AppPath::SaveFileOf(number, isCustom));
}

/// The best that a win on the level scores: from its first position, since a game only loses pieces.
int HighestScore(const LevelData& level)
{
    const QString placement = level.FEN.section(' ', 0, 0);
    const auto pieces = std::ranges::count_if(placement, [](QChar square) { return square.isLetter(); });
    return LevelResult(true, static_cast<int>(pieces), level).GetScore();
}

/// Whether a win on the level can score this. A built-in level is the one here, as the catalogue has it or as its
/// save began; a custom level is the one that the copy brings.
bool CanScore(const LevelProgress& copy)
{
    if (copy.Score == 0)
        return true;
    if (copy.Score < LevelResult::ScoreStep || copy.Score % LevelResult::ScoreStep != 0)
        return false;

    std::vector<LevelData> levels;
    const int number = copy.LevelData->LevelNumber;
    if (copy.IsCustom) {
        levels.push_back(*copy.LevelData);
    } else {
        if (const LevelData* level = LevelManager::Instance().FindLevel(number))
            levels.push_back(*level);
        if (const LevelProgressPtr local = LevelsStorage::Instance().FindProgress(number); local && local->LevelData)
            levels.push_back(*local->LevelData);
    }
    return std::ranges::any_of(levels, [&](const LevelData& level) { return copy.Score <= HighestScore(level); });
}

/// Nothing unless the bytes are a save of the level that the entry names, with a position that can be played and a
/// score that the level can give; `fault` then says why. Any other copy would replace a level that was never asked
/// for, or put a false score on the leaderboard.
std::optional<LevelProgress> ReadCloudSave(const LevelListItem& entry, const QByteArray& bytes, QString& fault)
{
    std::optional<LevelProgress> progress = LevelProgress::FromJson(QString::fromUtf8(bytes), &fault);
    if (!progress)
        return std::nullopt;
    if (progress->LevelData->LevelNumber != entry.LevelNumber || progress->IsCustom != entry.IsCustom)
        fault = "it is the save of another level";
    else if (const auto unplayable = LevelPack::FindFault(progress->LevelData->FEN))
        fault = *unplayable;
    else if (!CanScore(*progress))
        fault = QString("the level cannot score %1").arg(progress->Score);
    else
        return progress;
    return std::nullopt;
}

/// Whether the cloud's copy of this level may be of use here, as far as the list can tell.
bool IsWanted(const LevelListItem& entry)
{
    const LevelsStorage& storage = LevelsStorage::Instance();
    if (entry.IsCustom)
        return entry.LevelNumber >= 0 && entry.LevelNumber <= HighestCustomNumber &&
               !storage.FindCustomProgress(entry.LevelNumber);

    // An entry keeps the position of its level's first save, so an equal one may well hide a win.
    const LevelProgressPtr local = storage.FindProgress(entry.LevelNumber);
    return local && (local->LastFEN != entry.FEN || !local->IsFinished());
}

} // namespace

void CloudSync::Start(CloudQueue& queue, const RequestInfo& loadList, const RequestInfo& saveList,
                      Callback<bool> header)
{
    auto* sync = new CloudSync(queue, saveList, std::move(header));
    queue.Read(loadList, {sync, &CloudSync::OnList});
}

CloudSync::CloudSync(CloudQueue& queue, RequestInfo saveList, Callback<bool> header)
    : QObject(&queue), _queue(queue), _saveList(std::move(saveList)), _header(std::move(header))
{}

void CloudSync::OnList(const CloudQueue::Content& content)
{
    if (!content) {
        Destroy(this);
        return;
    }

    if (const auto entries = LevelListItem::ListFromJson(QString::fromUtf8(*content))) {
        std::ignore = Files::WriteAtomically(AppPath::SavesPath() + AppPath::LevelListFile, *content);
        for (const LevelListItem& entry : *entries) {
            if (!_inCloud.emplace(entry.LevelNumber, entry.IsCustom).second)
                continue;
            if (IsWanted(entry))
                Download(entry);
            else if (IsUnsent(entry.LevelNumber, entry.IsCustom))
                _inCloud.erase({entry.LevelNumber, entry.IsCustom});
        }
    }
    EndStep();
}

void CloudSync::Download(const LevelListItem& entry)
{
    const auto onRead = [this, entry](const CloudQueue::Content& content) {
        if (content)
            OnLevel(entry, *content);
        EndStep();
    };
    ++_openSteps;
    _hasDownloaded = true;
    _queue.Read(RequestFor(entry.LevelNumber, entry.IsCustom, false), {this, onRead});
}

void CloudSync::OnLevel(const LevelListItem& entry, const QByteArray& bytes)
{
    QString fault;
    const std::optional<LevelProgress> cloud = ReadCloudSave(entry, bytes, fault);
    if (!cloud) {
        if (!bytes.isEmpty())
            qWarning("The cloud's copy of level %d is passed over: %s", entry.LevelNumber, qUtf8Printable(fault));
        _inCloud.erase({entry.LevelNumber, entry.IsCustom});
        return;
    }

    const int number = entry.LevelNumber;
    if (cloud->IsCustom) {
        if (IsWanted({number, true}))
            Replace(*cloud, bytes);
    } else if (const LevelProgressPtr local = LevelsStorage::Instance().FindProgress(number)) {
        if (cloud->Score < local->Score || (cloud->Score == local->Score && IsUnsent(number, false)))
            _inCloud.erase({number, false});
        else if (cloud->Score > local->Score || local->LastFEN.isEmpty() || local->LastFEN != entry.FEN)
            Replace(*cloud, bytes);
    }
}

void CloudSync::Replace(const LevelProgress& cloud, const QByteArray& bytes)
{
    const RequestInfo file = RequestFor(cloud.LevelData->LevelNumber, cloud.IsCustom, false);
    const QString target = file.shortPath + file.fileName;
    if (Files::Read(target) == bytes || !Files::WriteAtomically(target, bytes))
        return;
    DebugLogger::Log("[SyncCloud] Save File Path = " + target);
    UnsentSaves::Remove(file.fileName);
}

void CloudSync::EndStep()
{
    if (--_openSteps == 0)
        Finish();
}

void CloudSync::Finish()
{
    // What was played before signing in has never been sent.
    LevelsStorage& storage = LevelsStorage::Instance();
    bool hasSent = false;
    for (const LevelListItem& item : storage.LevelListItems) {
        if (!_inCloud.contains({item.LevelNumber, item.IsCustom})) {
            _queue.Save(RequestFor(item.LevelNumber, item.IsCustom, true), {});
            hasSent = true;
        }
    }

    // After downloads the store reloads, and posts its score and its list by itself.
    if (_hasDownloaded) {
        _header(true);
    } else {
        storage.SetNewAllScore();
        storage.UpdateLevelList();
        if (hasSent)
            _queue.Save(_saveList, {});
    }
    Destroy(this);
}
