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
    if (QFileInfo(_path).size() + line.size() > _sizeLimit) {
        QFile::remove(OldPath());
        QFile::rename(_path, OldPath());
    }

    QFile file(_path);
    const bool isWritten = file.open(QFile::Append) && file.write(line) == line.size() && file.flush();
    if (!isWritten && !_hasFailed)
        qWarning("Cannot write %s: %s", qUtf8Printable(_path), qUtf8Printable(file.errorString()));
    _hasFailed = !isWritten;
}
