/*
 * Passes file and folder operations to a platform object made for the single call; these objects
 * have no data members, so nothing carries over between calls. A FileError goes through to the
 * caller, except in the two Try functions, which turn it into a logged warning and false.
 */
#include "data/files/File.h"

#include <QDebug>

void File::WriteAllText(const QString& newFilePath, const QString& contents)
{
    FileOtherPlatforms().WriteAllText(newFilePath, contents);
}

void File::WriteAllBytes(const QString& newFilePath, const QByteArray& contents)
{
    FileOtherPlatforms().WriteAllBytes(newFilePath, contents);
}

QString File::ReadAllText(const QString& filePath)
{
    return FileOtherPlatforms().ReadAllText(filePath);
}

QByteArray File::ReadAllBytes(const QString& filePath)
{
    return FileOtherPlatforms().ReadAllBytes(filePath);
}

bool File::Exists(const QString& filePath)
{
    return FileOtherPlatforms().Exists(filePath);
}

void File::Delete(const QString& filePath)
{
    FileOtherPlatforms().Delete(filePath);
}

void File::Copy(const QString& filePathFrom, const QString& filePathTo)
{
    FileOtherPlatforms().Copy(filePathFrom, filePathTo);
}

// Only FileError is caught, and any other exception still reaches the caller. On success `fault`
// is left untouched, so it has a meaning only after false.
bool File::TryWriteAllBytes(const QString& newFilePath, const QByteArray& contents, Files::WriteFault* fault)
{
    try {
        WriteAllBytes(newFilePath, contents);
        return true;
    } catch (const FileError& error) {
        qWarning("Cannot save %s", error.what());
        if (fault)
            *fault = error.Fault;
        return false;
    }
}

// Encodes the text here, as WriteAllText would, so that both Try functions share one place that
// catches and reports.
bool File::TryWriteAllText(const QString& newFilePath, const QString& contents, Files::WriteFault* fault)
{
    return TryWriteAllBytes(newFilePath, contents.toUtf8(), fault);
}

bool Directory::Exists(const QString& path)
{
    return DirectoryOtherPlatforms().Exists(path);
}

void Directory::CreateDirectory(const QString& path)
{
    DirectoryOtherPlatforms().CreateDirectory(path);
}

void Directory::DeleteDirectory(const QString& path)
{
    DirectoryOtherPlatforms().DeleteDirectory(path);
}

QStringList Directory::GetFiles(const QString& path, const QString& searchPattern)
{
    return DirectoryOtherPlatforms().GetFiles(path, searchPattern);
}

QStringList Directory::GetFiles(const QString&)
{
    throw std::logic_error("not implemented");
}
