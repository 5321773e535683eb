/*
 * Makes the writes of a Together reach the disk as one: when the outermost closes, the journal
 * records them all in its own file, writes each to its place and then records what is left.
 * Files::WriteAtomically calls back into this code, through Hold before a write and Written after
 * it. That holds for the journal's own writes too, so _isWritingOut marks them, and the mutex that
 * guards the entries is recursive. What a Together holds belongs to its thread and needs no lock.
 */
#include "platform/storage/SaveJournal.h"

#include "platform/storage/Files.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>

namespace {

/// "Tavrin journal", then the version of its layout.
constexpr quint32 JournalMark = 0x54564A31;

/// The journal that the application keeps; null while there is none.
std::atomic<SaveJournal*> kept = nullptr;
// The innermost open Together of this thread; writes on other threads pass it by.
thread_local SaveJournal::Together* opened = nullptr;

} // namespace

SaveJournal::SaveJournal(QString path) : _path(std::move(path))
{
    // Replay runs before `kept` is set, so its writes do not come back to this journal's Forget.
    Replay();
    kept = this;
}

SaveJournal::~SaveJournal()
{
    SaveJournal* self = this;
    kept.compare_exchange_strong(self, nullptr);
}

SaveJournal::Together::Together() : _outer(std::exchange(opened, this)) {}

SaveJournal::Together::~Together()
{
    // Must come first, so that the writes below go to the disk instead of being held again.
    opened = _outer;
    // Where both hold the same path, the inner bytes are the newer ones and win.
    if (_outer) {
        for (auto& [path, bytes] : _held)
            _outer->_held[path] = std::move(bytes);
        for (auto& [path, done] : _whenDone)
            _outer->_whenDone[path] = std::move(done);
        return;
    }
    if (SaveJournal* journal = kept) {
        journal->Flush(*this);
        return;
    }
    std::map<QString, Files::WriteFault> refused;
    for (const auto& [path, bytes] : _held) {
        Files::WriteFault fault = Files::WriteFault::NotWritable;
        if (!Files::WriteAtomically(path, bytes, &fault))
            refused[path] = fault;
    }
    Tell(refused);
}

void SaveJournal::Together::Tell(const std::map<QString, Files::WriteFault>& refused) const
{
    for (const auto& [path, done] : _whenDone) {
        const auto fault = refused.find(path);
        done(fault == refused.end() ? nullptr : &fault->second);
    }
}

bool SaveJournal::IsHolding()
{
    return opened != nullptr;
}

// The callback finds its write by the path, so Hold must get the same text. With no Together open
// it is dropped.
void SaveJournal::WhenDone(const QString& path, std::function<void(const Files::WriteFault*)> done)
{
    if (opened)
        opened->_whenDone[path] = std::move(done);
}

bool SaveJournal::Hold(const QString& path, const QByteArray& bytes)
{
    if (!opened)
        return false;
    opened->_held[path] = bytes;
    return true;
}

void SaveJournal::Written(const QString& path)
{
    if (SaveJournal* journal = kept)
        journal->Forget(path);
}

// The order keeps the group whole: the journal is on the disk before the first file is touched,
// and is cut down only after the last. A kill before the first Record is done leaves the old
// files; a later one leaves a journal to replay.
void SaveJournal::Flush(Together& together)
{
    if (together._held.empty())
        return;
    std::map<QString, Files::WriteFault> refused;
    {
        const QMutexLocker lock(&_mutex);
        for (auto& [path, bytes] : together._held) {
            const auto done = together._whenDone.find(path);
            _entries[path] = {std::move(bytes), done == together._whenDone.end() ? Done() : done->second};
        }
        // Without a journal on the disk the files are still written, one after another, as they would be without one.
        if (!Record())
            qWarning("The journal could not be written, so a kill now may leave some of these saves behind");
        refused = WriteOut();
        Record();
    }
    // Runs after the lock is released. Paths refused from earlier groups can be in this map too;
    // without a callback in this Together they are passed over.
    for (const auto& [path, fault] : refused) {
        if (const auto done = together._whenDone.find(path); done != together._whenDone.end())
            done->second(&fault);
    }
}

void SaveJournal::Complete()
{
    const QMutexLocker lock(&_mutex);
    if (!_isWritingOut && !_entries.empty())
        Retry();
}

void SaveJournal::Replay()
{
    const std::optional<QByteArray> bytes = Files::Read(_path);
    if (!bytes)
        return;
    QDataStream stream(*bytes);
    stream.setVersion(QDataStream::Qt_6_0);
    quint32 mark = 0;
    // Gathered apart from _entries, so that a journal damaged near its end writes none of its
    // files.
    std::map<QString, Entry> entries;
    const QDir folder = QFileInfo(_path).absoluteDir();
    // The journal names only files under its own folder, so a name that leads out of it is damage, and writing there
    // could overwrite any file of the user's.
    bool isInside = true;
    stream >> mark;
    while (mark == JournalMark && stream.status() == QDataStream::Ok && !stream.atEnd() && isInside) {
        QString name;
        QByteArray content;
        stream >> name >> content;
        const QString file = QDir::cleanPath(folder.filePath(name));
        // With the folder /a/saves, the name ../saves2/x becomes /a/saves2/x. Only the slash added
        // to the folder makes it fail; the bare folder name would match as a prefix.
        isInside = QDir::isRelativePath(name) && file.startsWith(folder.absolutePath() + '/');
        if (stream.status() == QDataStream::Ok)
            entries[file] = {std::move(content), {}};
    }
    if (mark != JournalMark || stream.status() != QDataStream::Ok || !isInside) {
        qWarning("Cannot read the journal %s", qUtf8Printable(_path));
        Files::KeepAside(_path);
        return;
    }

    const QMutexLocker lock(&_mutex);
    _entries = std::move(entries);
    qInfo("Writing out %d saves that a run left unfinished", static_cast<int>(_entries.size()));
    Retry();
}

std::map<QString, Files::WriteFault> SaveJournal::WriteOut()
{
    std::map<QString, Files::WriteFault> refused;
    std::vector<Done> written;
    _isWritingOut = true;
    for (auto entry = _entries.begin(); entry != _entries.end();) {
        Files::WriteFault fault = Files::WriteFault::NotWritable;
        if (Files::WriteAtomically(entry->first, entry->second.Bytes, &fault)) {
            written.push_back(std::move(entry->second.WhenDone));
            entry = _entries.erase(entry);
        } else {
            refused[entry->first] = fault;
            ++entry;
        }
    }
    // The callbacks wait for the end of the loop: one that saves a file can reach Forget, which
    // changes the map that the loop walks.
    _isWritingOut = false;
    for (const Done& done : written) {
        if (done)
            done(nullptr);
    }
    return refused;
}

void SaveJournal::Retry()
{
    WriteOut();
    Record();
}

bool SaveJournal::Record()
{
    if (_entries.empty())
        return !QFile::exists(_path) || QFile::remove(_path);

    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_6_0);
    stream << JournalMark;
    // Names are relative to the journal's folder, and Replay resolves them the same way, so the
    // folder may move between runs.
    const QDir folder = QFileInfo(_path).absoluteDir();
    for (const auto& [path, entry] : _entries)
        stream << folder.relativeFilePath(path) << entry.Bytes;
    _isWritingOut = true;
    const bool isRecorded = Files::WriteAtomically(_path, bytes);
    _isWritingOut = false;
    return isRecorded;
}

void SaveJournal::Forget(const QString& path)
{
    const QMutexLocker lock(&_mutex);
    // The journal's own writes come back here.
    if (_isWritingOut || _entries.empty())
        return;
    // A newer write of the same file makes the entry needless, and any write shows that the disk takes them again.
    if (const auto superseded = _entries.extract(path); superseded && superseded.mapped().WhenDone)
        superseded.mapped().WhenDone(nullptr);
    // This also records the journal without the extracted entry, so that a replay cannot put the
    // older content back over the newer file.
    Retry();
}
