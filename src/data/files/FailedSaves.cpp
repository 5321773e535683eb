/*
 * Writes save files either at once or on a worker thread, and keeps for each kind the files that
 * fail and why. Both ways lead to Account, which shows a toast when a kind meets a fault that none
 * of its files has yet. Every write or Forget gives its file a new number, so the result of an
 * older background write is recognised in Land and dropped. The worker touches the object only
 * through the two lists under the mutex, and Land carries its results back by a queued call.
 */
#include "data/files/FailedSaves.h"

#include "data/files/File.h"
#include "framework/base/ITextSource.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Stage.h"
#include "platform/storage/SaveJournal.h"

namespace {

/// By what, then by fault.
constexpr const char* TextKeys[][2] = {{"save_failed_progress_full", "save_failed_progress_folder"},
                                       {"save_failed_wallet_full", "save_failed_wallet_folder"},
                                       {"save_failed_settings_full", "save_failed_settings_folder"}};

// Without a frame loop the time is 0, which is still past the initial _toldUntil of -1, so Remind
// is not held back.
double GameTime()
{
    const auto* loop = TryResolve<FrameLoop>();
    return loop ? loop->Time() : 0;
}

} // namespace

FailedSaves::FailedSaves() : _receiver(std::make_unique<QObject>())
{
    _worker.setMaxThreadCount(1);
}

FailedSaves::~FailedSaves()
{
    // A running Fly uses the mutex and the lists, which are destroyed before the pool, so it must
    // end first.
    _worker.waitForDone();
}

bool FailedSaves::Write(What what, const QString& path, const QByteArray& bytes)
{
    // Must come before Finish: if the flight in progress has number 5 and this write takes 6, Land
    // sees 5 against 6 and reports nothing for it.
    _latest[path] = ++_writes;
    _answers.erase(path);
    // Else the older bytes might be put in place after these.
    if (_flying.contains(path))
        Finish();
    Files::WriteFault fault = Files::WriteFault::NotWritable;
    const bool isWritten = File::TryWriteAllBytes(path, bytes, &fault);
    // A save held back to be written with others is accounted for once it has gone to the disk, or been refused.
    if (isWritten && SaveJournal::IsHolding())
        SaveJournal::WhenDone(path, [what, path](const Files::WriteFault* refused) { Settle(what, path, refused); });
    else
        Account(what, path, isWritten, fault);
    return isWritten;
}

void FailedSaves::Settle(What what, const QString& path, const Files::WriteFault* refused)
{
    // A null `refused` means that the file was written. The container is checked first because
    // Instance needs one.
    if (Container::Exists())
        Instance().Account(what, path, !refused, refused ? *refused : Files::WriteFault::NotWritable);
}

void FailedSaves::WriteSoon(What what, const QString& path, std::function<QByteArray()> bytes, Callback<bool> written)
{
    const quint64 number = _latest[path] = ++_writes;
    _answers[path] = std::move(written);
    bool isQueued = false;
    {
        const std::lock_guard lock(_mutex);
        // One that has not begun yet is only replaced.
        isQueued = _waiting.contains(path);
        _waiting.insert_or_assign(path, Flight{what, std::move(bytes), number});
    }
    if (isQueued)
        return;
    // Counts started tasks, not calls. If the worker has already taken the first write when a
    // second is queued, the count is 2, and the file leaves the map only when both have landed.
    ++_flying[path];
    _worker.start([this, path] { Fly(path); });
}

void FailedSaves::Fly(const QString& path)
{
    Flight flight;
    {
        const std::lock_guard lock(_mutex);
        // Each waiting entry has exactly one task, so there is always one to take. Once it is
        // taken, a new WriteSoon for the file starts a task of its own.
        flight = std::move(_waiting.extract(path).mapped());
    }
    // Making the bytes and writing them happens outside the lock, so WriteSoon never waits for the
    // disk.
    flight.IsWritten = File::TryWriteAllBytes(path, flight.Bytes(), &flight.Fault);
    flight.Bytes = nullptr;
    {
        const std::lock_guard lock(_mutex);
        _landed.emplace_back(path, std::move(flight));
    }
    QMetaObject::invokeMethod(
        _receiver.get(), [this] { Land(); }, Qt::QueuedConnection);
}

void FailedSaves::Land()
{
    std::vector<std::pair<QString, Flight>> landed;
    {
        const std::lock_guard lock(_mutex);
        // Taking the whole list lets the answers below run without the mutex, so that they may
        // call WriteSoon, which locks it. A later queued Land may find the list empty and does
        // nothing.
        landed.swap(_landed);
    }
    for (auto& [path, flight] : landed) {
        if (--_flying[path] == 0)
            _flying.erase(path);
        if (_latest[path] != flight.Number)
            continue;
        Account(flight.Kind, path, flight.IsWritten, flight.Fault);
        // Taken out before it is called, so an answer that starts another write of the same file
        // can leave a new callback in its place.
        if (const auto answer = _answers.extract(path))
            answer.mapped()(flight.IsWritten);
    }
}

void FailedSaves::Finish()
{
    _worker.waitForDone();
    // The tasks have only queued their Land, so it is run directly here instead of waiting for the
    // event loop.
    Land();
}

void FailedSaves::Account(What what, const QString& path, bool isWritten, Files::WriteFault fault)
{
    std::map<QString, Files::WriteFault>& failing = _failing.at(static_cast<size_t>(what));
    if (isWritten) {
        failing.erase(path);
        return;
    }
    // Saves come at every move and every coin, and the player need hear of it only once.
    const bool isKnown = std::ranges::any_of(failing, [fault](const auto& each) { return each.second == fault; });
    // Stored only after the check, which would otherwise always find this fault. When a second
    // file of a kind fails with a full disk, no toast follows; a first one that is not writable
    // brings its own.
    failing[path] = fault;
    if (!isKnown)
        Tell(TextOf(what, fault));
}

void FailedSaves::Tell(const QString& text)
{
    auto* stage = TryResolve<Stage>();
    // _toldUntil stays as it was, so a later Remind can still tell the player.
    if (!stage)
        return;
    stage->ShowToast(text, /*isLong=*/true);
    _toldUntil = GameTime() + Stage::LongToastSeconds;
}

void FailedSaves::Remind(What what)
{
    const std::map<QString, Files::WriteFault>& failing = _failing.at(static_cast<size_t>(what));
    if (!failing.empty() && GameTime() >= _toldUntil)
        Tell(TextOf(what, failing.begin()->second));
}

void FailedSaves::Forget(const QString& path)
{
    _latest[path] = ++_writes;
    _answers.erase(path);
    // A write in flight would bring the file back.
    if (_flying.contains(path))
        Finish();
    // The caller names no kind, so the file is removed from all of them.
    for (auto& files : _failing)
        files.erase(path);
}

bool FailedSaves::IsFailing() const
{
    return std::ranges::any_of(_failing, [](const auto& files) { return !files.empty(); });
}

QString FailedSaves::Claim(const QString& savedText) const
{
    // The kinds are tried in the order of the enum and the first failing one is told: with both
    // Wallet and Settings failing, the text is about the wallet.
    for (size_t what = 0; what < _failing.size(); ++what) {
        if (!_failing[what].empty())
            return TextOf(static_cast<What>(what), _failing[what].begin()->second);
    }
    return savedText;
}

void FailedSaves::LogLoss() const
{
    for (const auto& files : _failing) {
        for (const auto& [path, fault] : files) {
            qWarning("Ending without having saved %s: %s", qUtf8Printable(path),
                     fault == Files::WriteFault::DiskFull ? "the disk is full" : "it may not be written");
        }
    }
}

QString FailedSaves::TextOf(What what, Files::WriteFault fault)
{
    // The enum values are the indices, so the table's rows and columns must keep the order of What
    // and WriteFault. What::Wallet is 1 and picks the second row.
    const char* key = TextKeys[static_cast<size_t>(what)][static_cast<size_t>(fault)];
    const auto* texts = TryResolve<ITextSource>();
    return texts ? texts->GetString(key) : QString(key);
}
