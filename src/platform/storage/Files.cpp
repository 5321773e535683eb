#include "platform/storage/Files.h"

#include "platform/storage/SaveJournal.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStorageInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Files {

namespace {

WriteGate writeGate;

/// Clears the way for a new file. A link goes, so that the new file takes its place instead of its target's.
bool MakeWayFor(const QString& path)
{
    const QFileInfo existing(path);
    if (existing.isSymLink())
        return QFile::remove(path);
    if (!existing.exists() || existing.isFile())
        return true;
    qInfo("Cannot write %s: something that is not a file is in its place", qUtf8Printable(path));
    return false;
}

WriteFault FaultOf(const QFileDevice& file, const QString& path, qint64 size)
{
    // A block or two more than the bytes: the file system keeps whole blocks.
    constexpr qint64 Slack = 8 << 10;
    if (file.error() == QFileDevice::ResourceError)
        return WriteFault::DiskFull;
    QString folder = QFileInfo(path).absolutePath();
    while (!QFileInfo(folder).isDir() && !QFileInfo(folder).isRoot())
        folder = QFileInfo(folder).absolutePath();
    const QStorageInfo disk(folder);
    const bool isFull = disk.isValid() && !disk.isReadOnly() && disk.bytesAvailable() < size + Slack;
    return isFull ? WriteFault::DiskFull : WriteFault::NotWritable;
}

} // namespace

std::optional<QByteArray> Read(const QString& path, qint64 maxSize)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || file.size() > maxSize)
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> ReadPlainFile(const QString& path, qint64 maxSize)
{
    // Opened without following a link and then looked at, so that nothing can be put in its place in between. Not
    // waiting keeps a pipe from holding the game up.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return std::nullopt;
    struct stat status = {};
    QFile file;
    if (fstat(handle, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > maxSize ||
        !file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return std::nullopt;
    }
    // One byte more than the file had when it was opened shows that someone is still writing it.
    QByteArray bytes = file.read(status.st_size + 1);
    if (file.error() != QFile::NoError || bytes.size() != status.st_size)
        return std::nullopt;
    return bytes;
}

bool WriteAtomically(const QString& path, const QByteArray& bytes, WriteFault* fault)
{
    if (SaveJournal::Hold(path, bytes))
        return true;
    const auto may = [&path](WriteStep step) { return !writeGate || writeGate(step, path); };

    QSaveFile file(path);
    // The file opens on the target of a link in its place, so one that appeared meanwhile stops the write.
    const bool isOpen = may(WriteStep::MakeFolder) && QDir().mkpath(QFileInfo(path).absolutePath()) &&
                        may(WriteStep::Open) && MakeWayFor(path) && file.open(QIODevice::WriteOnly) &&
                        !QFileInfo(path).isSymLink();
    // Flushed by hand: commit() does not notice a failure of its own flush, and would put a short file in place.
    const bool isWritten = isOpen && may(WriteStep::Write) && WriteAll(file, bytes);
    if (isWritten && may(WriteStep::Commit) && file.commit()) {
        SaveJournal::Written(path);
        return true;
    }

    // Qt has no reason to give when the folder could not be made, or when a step was stopped before it began.
    const QString reason = file.error() != QFileDevice::NoError                 ? file.errorString()
                           : !QFileInfo(QFileInfo(path).absolutePath()).isDir() ? QString("its folder cannot be made")
                                                                                : QString("the write was stopped");
    qInfo("Cannot write %s: %s", qUtf8Printable(path), qUtf8Printable(reason));
    if (fault)
        *fault = FaultOf(file, path, bytes.size());
    return false;
}

bool WriteAll(QFileDevice& file, const QByteArray& bytes)
{
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0)
            return false;
        written += count;
    }
    return file.flush();
}

void RemoveUnfinishedWrites(const QString& folder)
{
    // A file is put in place under its own name with six letters added, and then renamed.
    static const QRegularExpression unfinished(R"(\A.+\.(save|dat|bin|json|address)\.[A-Za-z]{6}\z)");
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        if (unfinished.match(file.fileName()).hasMatch() && QFile::remove(file.filePath()))
            qInfo("Removed %s, which a cut-off save left behind", qUtf8Printable(file.filePath()));
    }
}

QString AsidePath(const QString& path)
{
    QString aside = path + ".damaged";
    for (int copy = 2; QFile::exists(aside); ++copy)
        aside = path + ".damaged-" + QString::number(copy);
    return aside;
}

QString KeepAside(const QString& path)
{
    const QString aside = AsidePath(path);
    // Not QFile, which will not move a folder.
    if (!QDir().rename(path, aside))
        return {};
    qInfo("A damaged file is kept as %s", qUtf8Printable(aside));
    return aside;
}

void SetWriteGate(WriteGate gate)
{
    writeGate = std::move(gate);
}

} // namespace Files
