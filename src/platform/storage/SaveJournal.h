#pragma once

#include "platform/storage/Files.h"

#include <QByteArray>
#include <QRecursiveMutex>
#include <QString>

#include <functional>
#include <map>

/// Writes that belong together, such as a win and what it pays, which lie in different files: a kill at any moment
/// leaves all of them on the disk or none. While a `Together` is open, Files::WriteAtomically holds back the writes of
/// its thread and answers true. When it closes, they go first into the journal, which is one file, and then each to its
/// place. An entry leaves the journal once its file is written, then or by a later write of the same file, and the
/// journal goes when it is empty. A journal that a kill has left is written out at the next start, before anything is
/// read; it holds whole files, so writing one out twice does no harm.
class SaveJournal
{
public:
    /// Writes out the journal at `path`, if a run left one. Without a SaveJournal, what a Together held goes straight
    /// to its files.
    explicit SaveJournal(QString path);
    ~SaveJournal();
    SaveJournal(const SaveJournal&) = delete;
    SaveJournal& operator=(const SaveJournal&) = delete;

    /// Holds the writes of its thread from its opening to its end. One opened inside another joins it.
    class Together
    {
    public:
        Together();
        ~Together();
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;

    private:
        friend class SaveJournal;
        void Tell(const std::map<QString, Files::WriteFault>& refused) const;

        Together* _outer;
        std::map<QString, QByteArray> _held;
        std::map<QString, std::function<void(const Files::WriteFault*)>> _whenDone;
    };

    /// Whether the writes of this thread are being held.
    static bool IsHolding();
    /// For a write that is held: `done` runs when its Together closes, with null once the file is written, or with why
    /// the disk refused it. The journal then keeps it, writes it again after the next write that the disk takes, at a
    /// pause, at the end or at the next start, and runs `done` with null once it is written.
    static void WhenDone(const QString& path, std::function<void(const Files::WriteFault*)> done);

    /// Writes the entries that the disk refused before, as at a pause or at the end.
    void Complete();

    /// Files::WriteAtomically asks this first: true when the write is held by a Together.
    static bool Hold(const QString& path, const QByteArray& bytes);
    /// Files::WriteAtomically tells this of every file that it has written.
    static void Written(const QString& path);

private:
    using Done = std::function<void(const Files::WriteFault*)>;
    struct Entry
    {
        QByteArray Bytes;
        Done WhenDone;
    };

    void Flush(Together& together);
    void Replay();
    /// Writes the entries that are still open, and answers those that the disk refused.
    std::map<QString, Files::WriteFault> WriteOut();
    /// Writes them, leaving out those that the disk refuses, and puts what is left into the journal.
    void Retry();
    /// Puts the entries that are left into the journal, or removes it when there are none.
    bool Record();
    void Forget(const QString& path);

    QString _path;
    QRecursiveMutex _mutex;
    /// The whole new content of each file that is not yet known to be written, by path.
    std::map<QString, Entry> _entries;
    bool _isWritingOut = false;
};
