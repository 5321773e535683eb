#pragma once

#include "services/games/CloudQueue.h"

#include <set>

struct LevelListItem;
struct LevelProgress;

/// One synchronisation with the cloud. It downloads the saves that differ, keeps those that cost the player nothing,
/// and uploads what the cloud lacks. A custom level that is known here is never replaced.
class CloudSync : public QObject
{
public:
    /// Reads the list of `loadList`, and sends it again with `saveList` when the cloud lacks levels. `header` is given
    /// true once the levels that it downloaded have come, and is not called when it downloaded none.
    static void Start(CloudQueue& queue, const RequestInfo& loadList, const RequestInfo& saveList,
                      Callback<bool> header);

    /// Use Start. The queue owns a synchronisation until it ends.
    CloudSync(CloudQueue& queue, RequestInfo saveList, Callback<bool> header);

private:
    /// A level's number, and whether it is a custom one.
    using Level = std::pair<int, bool>;

    void OnList(const CloudQueue::Content& content);
    void Download(const LevelListItem& entry);
    void OnLevel(const LevelListItem& entry, const QByteArray& bytes);
    void Replace(const LevelProgress& cloud, const QByteArray& bytes);
    void EndStep();
    void Finish();

    CloudQueue& _queue;
    RequestInfo _saveList;
    Callback<bool> _header;
    /// The levels of which the cloud has a copy that need not be sent again.
    std::set<Level> _inCloud;
    int _openSteps = 1;
    bool _hasDownloaded = false;
};
