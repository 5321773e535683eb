#pragma once

#include <QFile>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>

/// A real file system of a few kilobytes, for what the game does on a full or a read-only disk. Mounting it takes the
/// rights of the system's administrator; without them it is not mounted, and the test should be skipped.
class SmallDisk
{
public:
    explicit SmallDisk(int kilobytes, bool isReadOnly = false)
    {
        const QString options = QString("size=%1k").arg(kilobytes) + (isReadOnly ? ",ro" : "");
        QProcess mount;
        mount.start("mount", {"-t", "tmpfs", "-o", options, "tmpfs", _folder.path()});
        _isMounted = mount.waitForFinished() && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk()
    {
        if (_isMounted)
            QProcess::execute("umount", {_folder.path()});
    }

    bool IsMounted() const { return _isMounted; }
    QString Path() const { return _folder.path(); }
    QString FilePath(const QString& name) const { return _folder.filePath(name); }

    /// Fills what is left of the disk but so many kilobytes with the file "filler".
    void Fill(int keptKilobytes = 0) const
    {
        QFile filler(FilePath("filler"));
        filler.open(QFile::Append);
        const auto isFull = [&] { return QStorageInfo(Path()).bytesAvailable() <= qint64{keptKilobytes} * 1024; };
        while (!isFull() && filler.write(QByteArray(1024, 'x')) > 0 && filler.flush()) {
        }
    }
    /// Takes the filler away.
    bool Free() const { return QFile::remove(FilePath("filler")); }

private:
    QTemporaryDir _folder;
    bool _isMounted = false;
};
