/*
 * Uploads and downloads save files in two asynchronous steps: it opens the saved game by name,
 * then commits or reads its bytes. Callers wait in a map by file name, and the first one for a
 * name starts the opening that later ones share. Once that is answered, Upload or Download takes
 * the whole group out of its map and gives it one common result. The two directions have separate
 * maps, so a save and a read of the same file each open it.
 */
#include "services/games/CloudQueue.h"

#include "framework/base/DebugLogger.h"
#include "platform/engine/Container.h"
#include "platform/ports/ISavedGames.h"
#include "platform/storage/Files.h"
#include "services/games/UnsentSaves.h"

namespace {

constexpr int OpenAttempts = 3;

/// Takes the callers that wait for this file out of the queue, as one callback. Nothing when none waits: the service
/// has answered this opening before.
template <class Result>
std::optional<Callback<Result>>
TakeCallers(CloudQueue* queue, std::map<QString, std::vector<Callback<Result>>>& waiting, const QString& name)
{
    // The group leaves the map before anyone is answered, so a request made from a caller's
    // callback, or while the transfer runs, starts an opening of its own.
    auto node = waiting.extract(name);
    if (node.empty()) {
        qWarning("The saved game %s was opened with nobody waiting for it", qUtf8Printable(name));
        return std::nullopt;
    }
    return Callback<Result>{queue, [queue, callers = std::move(node.mapped())](Result result) {
                                for (const Callback<Result>& caller : callers)
                                    caller(result);
                                // Transfers under way do not count as waiting. If two files are
                                // both being committed and nothing waits for an opening, each of
                                // the two answers raises Emptied.
                                if (queue->IsEmpty())
                                    queue->Emptied.Raise();
                            }};
}

} // namespace

void CloudQueue::Save(const RequestInfo& request, Callback<bool> done)
{
    // The file name alone is the key, so a caller that joins is served with the first request's
    // shortPath.
    auto& callers = _uploads[request.fileName];
    callers.push_back(std::move(done));
    // The caller is in the map before the opening starts, so even an answer that comes at once
    // finds it.
    if (callers.size() == 1)
        OpenSave(request.fileName, OpenAttempts, {this, [this, request](bool isOpen) { Upload(request, isOpen); }});
}

void CloudQueue::Read(const RequestInfo& request, Callback<const Content&> done)
{
    auto& callers = _downloads[request.fileName];
    callers.push_back(std::move(done));
    if (callers.size() == 1)
        OpenSave(request.fileName, OpenAttempts, {this, [this, request](bool isOpen) { Download(request, isOpen); }});
}

void CloudQueue::OpenSave(const QString& name, int attemptsLeft, const Callback<bool>& opened)
{
    DebugLogger::Log("[SyncCloud] OpenSave = " + name);
    const auto onAnswer = [=, this](bool isOpen) {
        // The calls carry 3, 2 and then 1 attempts. A failure at 1 is passed on, so a group waits
        // for three openings at most.
        if (!isOpen && attemptsLeft > 1)
            OpenSave(name, attemptsLeft - 1, opened);
        else
            opened(isOpen);
    };
    Resolve<ISavedGames>().Open(name, ISavedGames::Source::NetworkOnly, ISavedGames::Conflict::MostRecentlySaved,
                                {this, onAnswer});
}

void CloudQueue::Upload(const RequestInfo& request, bool isOpen)
{
    const std::optional<Callback<bool>> taken = TakeCallers(this, _uploads, request.fileName);
    if (!taken)
        return;
    const Callback<bool>& done = *taken;
    const QString path = request.shortPath + request.fileName;
    // The file is read only now, so two saves of one level during the opening cost a single
    // upload, with the later content.
    const QByteArray bytes = Files::Read(path).value_or(QByteArray());
    if (!isOpen || bytes.isEmpty()) {
        qWarning("Cannot upload %s: %s", qUtf8Printable(path),
                 isOpen ? "it is missing or empty" : "its saved game does not open");
        done(false);
        return;
    }
    DebugLogger::Log("[SyncCloud] SaveGameOpened Success " + path + ' ' + bytes);
    // Keeps the bytes that were sent, to compare them with the file when the answer comes. If they
    // differ, the newer content still has to go up, so its entry in UnsentSaves stays, although
    // the callers are told true.
    const auto onCommitted = [done, bytes, path, name = request.fileName](bool isSent) {
        // The level may have been saved again meanwhile.
        if (isSent && Files::Read(path) == bytes)
            UnsentSaves::Remove(name);
        done(isSent);
    };
    Resolve<ISavedGames>().Commit(request.fileName, bytes, {this, onCommitted});
}

void CloudQueue::Download(const RequestInfo& request, bool isOpen)
{
    const std::optional<Callback<const Content&>> taken = TakeCallers(this, _downloads, request.fileName);
    if (!taken)
        return;
    const Callback<const Content&>& done = *taken;
    if (!isOpen) {
        // No value stands for a failure. An empty array from a successful read is still a value,
        // and callers can tell the two apart.
        done(std::nullopt);
        return;
    }
    const auto onRead = [done, path = request.shortPath + request.fileName](ISavedGames::Status status,
                                                                            const QByteArray& bytes) {
        if (status != ISavedGames::Status::Success) {
            DebugLogger::Log("[SyncCloud] Save File Path ERROR = " + path + "  :   " + ISavedGames::NameOf(status));
            done(std::nullopt);
            return;
        }
        DebugLogger::Log("[SyncCloud] ReadSave open file " + path);
        DebugLogger::Log("[SyncCloud] ReadSave status = " + ISavedGames::NameOf(status));
        DebugLogger::Log("[SyncCloud] ReadSave data = " + QString::fromUtf8(bytes));
        done(bytes);
    };
    Resolve<ISavedGames>().Read(request.fileName, {this, onRead});
}
