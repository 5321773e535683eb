#include "platform/desktop/ReportLog.h"

#include <QFileInfo>

namespace {

constexpr qsizetype MostWaitingLines = 200;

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
    if (!std::exchange(_hasCheckedEnd, true))
        DropCutLine();
    if (QFileInfo(_path).size() + line.size() > _sizeLimit) {
        QFile::remove(OldPath());
        QFile::rename(_path, OldPath());
    }

    QFile file(_path);
    // Unbuffered, so that closing does not try the rest of a failed line again.
    const bool isOpen = file.open(QFile::Append | QFile::Unbuffered);
    const qint64 oldSize = file.size();
    const bool isWritten = isOpen && file.write(line) == line.size() && file.flush();
    // What a full disk took of the line goes again: the next line, perhaps of a later run, would be glued to it.
    if (isOpen && !isWritten)
        file.resize(oldSize);
    if (!isWritten && !_hasFailed)
        qWarning("Cannot write %s: %s", qUtf8Printable(_path), qUtf8Printable(file.errorString()));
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
