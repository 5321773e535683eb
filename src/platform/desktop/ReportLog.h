#pragma once

#include <QByteArrayList>
#include <QString>

/// A file of lines that is bounded in size and kept only with the player's consent.
/// Until the player has answered, lines wait in memory.
class ReportLog
{
public:
    static constexpr qint64 DefaultSizeLimit = 512 * 1024;

    /// A file that has reached the limit becomes PATH.old, in place of the one before it.
    explicit ReportLog(QString path, qint64 sizeLimit = DefaultSizeLimit);

    const QString& Path() const { return _path; }
    bool IsKept() const { return _consent == true; }

    /// A refusal also deletes what was kept before.
    void SetConsent(bool isGranted);
    void Append(const QByteArray& line);

private:
    QString OldPath() const { return _path + ".old"; }
    void Write(const QByteArray& line);
    /// An earlier run may have ended in the middle of a line, which the next line must not be glued to.
    void DropCutLine();

    QString _path;
    qint64 _sizeLimit;
    std::optional<bool> _consent;
    QByteArrayList _waiting;
    bool _hasFailed = false;
    bool _hasCheckedEnd = false;
};
