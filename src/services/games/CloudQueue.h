#pragma once

#include "data/progress/ICloudSaves.h"
#include "platform/engine/Event.h"

#include <map>
#include <optional>

/// Moves the bytes of save files to and from saved games. A request joins a like one that still waits for its saved
/// game to open, and every caller is answered once.
class CloudQueue : public QObject
{
public:
    using Content = std::optional<QByteArray>;

    /// Uploads the local file as it is when its saved game has opened. A missing or empty file is a failure.
    void Save(const RequestInfo& request, Callback<bool> done);
    /// Answers with the saved game's bytes, which are none for one that does not exist, or with nothing on failure.
    void Read(const RequestInfo& request, Callback<const Content&> done);

    /// No request waits for its saved game to open.
    bool IsEmpty() const { return _uploads.empty() && _downloads.empty(); }
    /// Raised when a request has been answered and left the queue empty.
    Event<> Emptied;

private:
    void OpenSave(const QString& name, int attemptsLeft, const Callback<bool>& opened);
    void Upload(const RequestInfo& request, bool isOpen);
    void Download(const RequestInfo& request, bool isOpen);

    // The callers that wait for an opening, by file name.
    std::map<QString, std::vector<Callback<bool>>> _uploads;
    std::map<QString, std::vector<Callback<const Content&>>> _downloads;
};
