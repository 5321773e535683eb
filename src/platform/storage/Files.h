#pragma once

#include <QByteArray>
#include <QString>

class QFileDevice;

#include <functional>
#include <optional>

/// Whole-file access that never leaves half a file behind.
namespace Files {

constexpr qint64 DefaultMaxSize = qint64{64} << 20;

/// The file's bytes. Nothing when it is missing, cannot be read or is larger than `maxSize`.
std::optional<QByteArray> Read(const QString& path, qint64 maxSize = DefaultMaxSize);

/// The same for a folder that others may write to: only a regular file is read, never one behind a link.
std::optional<QByteArray> ReadPlainFile(const QString& path, qint64 maxSize = DefaultMaxSize);

/// Why a write failed, in the terms that a player can act on.
enum class WriteFault
{
    DiskFull,
    NotWritable ///< The folder is missing, is no folder or may not be written, or the disk failed otherwise.
};

/// Creates or replaces a file, making its folder if need be. On failure the reason is logged, also in `fault` when it
/// is given, and the old file stands. A link in the file's place is replaced, never written through; anything else
/// that is not a file is left alone, and the write fails. While a SaveJournal::Together is open on the thread, the
/// write is held back until it closes.
[[nodiscard]] bool WriteAtomically(const QString& path, const QByteArray& bytes, WriteFault* fault = nullptr);

/// Writes every byte to an open file, and flushes it. A write that the disk cuts short leaves the reason unsaid, so the
/// rest is written again, and that write, or the flush of what went to the buffer, fails with the reason.
bool WriteAll(QFileDevice& file, const QByteArray& bytes);

/// Removes what writes that were cut off, as by a kill, left in the folder: the temporary files beside its saves.
void RemoveUnfinishedWrites(const QString& folder);

/// The first free one of the names `path`.damaged, `path`.damaged-2 and so on.
QString AsidePath(const QString& path);

/// Renames a file that could not be understood, so that the next save does not destroy what might be recovered.
/// Answers the new name, which is its AsidePath, or an empty text on failure.
QString KeepAside(const QString& path);

enum class WriteStep
{
    MakeFolder,
    Open,
    Write,
    Commit
};

/// Is asked before each step of each write, and makes the step fail by answering false.
using WriteGate = std::function<bool(WriteStep step, const QString& path)>;
/// Lets a test stand in for a failing disk. An empty gate lets everything through.
void SetWriteGate(WriteGate gate);

} // namespace Files
