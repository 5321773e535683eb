#include "services/games/CloudSync.h"

#include "data/files/AppPath.h"
#include "data/levels/LevelPack.h"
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

/// Nothing unless the bytes are a save whose level can be played; `fault` then says why.
std::optional<LevelProgress> ReadCloudSave(const QByteArray& bytes, QString& fault)
{
    std::optional<LevelProgress> progress = LevelProgress::FromJson(QString::fromUtf8(bytes), &fault);
    if (const auto unplayable = progress ? LevelPack::FindFault(progress->LevelData->FEN) : std::nullopt) {
        fault = *unplayable;
        return std::nullopt;
    }
    return progress;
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

RequestInfo CloudSync::ListRequest()
{
    return {AppPath::SavesPath(), AppPath::LevelListFile};
}

void CloudSync::Start(CloudQueue& queue, Callback<bool> header)
{
    auto* sync = new CloudSync(queue, std::move(header));
    queue.Read(ListRequest(), {sync, &CloudSync::OnList});
}

CloudSync::CloudSync(CloudQueue& queue, Callback<bool> header)
    : QObject(&queue), _queue(queue), _header(std::move(header))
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
    _queue.Read(RequestFor(entry.LevelNumber, entry.IsCustom, false), {this, onRead});
}

void CloudSync::OnLevel(const LevelListItem& entry, const QByteArray& bytes)
{
    QString fault;
    const std::optional<LevelProgress> cloud = ReadCloudSave(bytes, fault);
    if (!cloud) {
        if (!bytes.isEmpty())
            qWarning("The cloud's copy of level %d is passed over: %s", entry.LevelNumber, qUtf8Printable(fault));
        _inCloud.erase({entry.LevelNumber, entry.IsCustom});
        return;
    }

    // The content says which level this is, whatever name it was saved under.
    const int number = cloud->LevelData->LevelNumber;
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
    _hasReplaced = true;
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

    // After a replacement the store reloads, and posts its score and its list by itself.
    if (_hasReplaced) {
        _header(true);
    } else {
        storage.SetNewAllScore();
        storage.UpdateLevelList();
        if (hasSent)
            _queue.Save(ListRequest(), {});
    }
    Destroy(this);
}
