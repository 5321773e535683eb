#include "platform/desktop/ReportLog.h"

#include "platform/storage/Files.h"

#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype MostWaitingLines = 200;
/// As a new file is made by default, less what the user's mask takes away.
constexpr mode_t AnyoneMayRead = 0666;

} // namespace

ReportLog::ReportLog(QString path, qint64 sizeLimit) : _path(std::move(path)), _sizeLimit(sizeLimit) {}

void ReportLog::SetConsent(bool isGranted)
{
    _consent = isGranted;
    for (const QByteArray& line : std::exchange(_waiting, {}))
        Append(line);
    if (!isGranted) {
        QFile::remove(_path);
        QFile::remove(OldPath());
    }
}

void ReportLog::Append(const QByteArray& line)
{
    if (IsKept())
        Write(line + '\n');
    else if (!_consent && _waiting.size() < MostWaitingLines)
        _waiting.append(line);
}

void ReportLog::Write(const QByteArray& line)
{
    // A link in the log's place goes, and the log is opened without following one, or the lines would end up in
    // whatever file the link names.
    if (QFileInfo(_path).isSymLink())
        QFile::remove(_path);
    if (!std::exchange(_hasCheckedEnd, true))
        DropCutLine();
    if (QFileInfo(_path).size() + line.size() > _sizeLimit) {
        QFile::remove(OldPath());
        QFile::rename(_path, OldPath());
    }

    const int handle = open(QFile::encodeName(_path).constData(),
                            O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, AnyoneMayRead);
    struct stat status = {};
    QFile file;
    // Unbuffered, so that closing does not try the rest of a failed line again.
    const bool isOpen = handle >= 0 && fstat(handle, &status) == 0 && S_ISREG(status.st_mode) &&
                        file.open(handle, QFile::Append | QFile::Unbuffered, QFileDevice::AutoCloseHandle);
    if (handle >= 0 && !isOpen)
        close(handle);
    const bool isWritten = isOpen && Files::WriteAll(file, line);
    // Taken before the resize, which clears it.
    const QString reason = isOpen ? file.errorString() : QString("it cannot be opened as a plain file");
    // What a full disk took of the line goes again: the next line, perhaps of a later run, would be glued to it.
    if (isOpen && !isWritten)
        file.resize(status.st_size);
    if (!isWritten && !_hasFailed)
        qWarning("Cannot write %s: %s", qUtf8Printable(_path), qUtf8Printable(reason));
    _hasFailed = !isWritten;
}

void ReportLog::DropCutLine()
{
    QFile file(_path);
    if (!file.open(QFile::ReadWrite) || file.size() == 0)
        return;
    file.seek(file.size() - 1);
    if (file.read(1) == "\n")
        return;
    file.seek(0);
    file.resize(file.readAll().lastIndexOf('\n') + 1);
}
