/*
 * Carries out the file and folder operations with Qt and the Files helpers, and turns their
 * failures into a FileError that names the path. Text and copies go through the byte functions, so
 * they share the same atomic write and the same errors.
 */
#include "data/files/FilePlatform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

void FileOtherPlatforms::WriteAllText(const QString& newFilePath, const QString& contents)
{
    WriteAllBytes(newFilePath, contents.toUtf8());
}

void FileOtherPlatforms::WriteAllBytes(const QString& newFilePath, const QByteArray& contents)
{
    // isFile follows links, so a link to a folder is not a file either; the last test leaves such
    // a link where it is.
    if (const QFileInfo existing(newFilePath); existing.exists() && !existing.isFile() && !existing.isSymLink())
        Files::KeepAside(newFilePath);
    Files::WriteFault fault = Files::WriteFault::NotWritable;
    if (!Files::WriteAtomically(newFilePath, contents, &fault))
        throw FileError(newFilePath, "the file cannot be written", fault);
}

QString FileOtherPlatforms::ReadAllText(const QString& filePath)
{
    const QByteArray bytes = ReadAllBytes(filePath);
    // Bytes that start with EF BB BF, or with no mark at all, are decoded as UTF-8, and a mark of
    // FE FF selects big-endian UTF-16.
    return QStringDecoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8)).decode(bytes);
}

QByteArray FileOtherPlatforms::ReadAllBytes(const QString& filePath)
{
    const std::optional<QByteArray> bytes = Files::Read(filePath);
    // Exists only chooses the message here. It accepts files alone, so a folder at this path is
    // reported as no such file.
    if (!bytes)
        throw FileError(filePath, Exists(filePath) ? "the file cannot be read" : "there is no such file");
    return *bytes;
}

bool FileOtherPlatforms::Exists(const QString& filePath)
{
    return QFileInfo(filePath).isFile();
}

void FileOtherPlatforms::Delete(const QString& filePath)
{
    QFile file(filePath);
    if (file.exists() && !file.remove())
        throw FileError(filePath, file.errorString());
}

void FileOtherPlatforms::Copy(const QString& filePathFrom, const QString& filePathTo)
{
    // The source is read completely before the target is touched, so a failed read leaves the
    // target unchanged.
    WriteAllBytes(filePathTo, ReadAllBytes(filePathFrom));
}

bool DirectoryOtherPlatforms::Exists(const QString& path)
{
    return QFileInfo(path).isDir();
}

void DirectoryOtherPlatforms::CreateDirectory(const QString& path)
{
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(path))
        throw FileError(path, "the folder cannot be made");
}

void DirectoryOtherPlatforms::DeleteDirectory(const QString& path)
{
    // To QDir the empty path is the working folder.
    if (path.isEmpty() || !QDir(path).removeRecursively())
        throw FileError(path, "the folder cannot be removed");
}

QStringList DirectoryOtherPlatforms::GetFiles(const QString& path, const QString& searchPattern)
{
    const QDir folder(path);
    // Case counts: "*.save" finds "7.save" but not "7.SAVE". Hidden files are left out, and a
    // missing folder gives an empty list.
    QStringList files = folder.entryList({searchPattern}, QDir::Files | QDir::CaseSensitive, QDir::Name);
    for (QString& file : files)
        file = folder.filePath(file);
    return files;
}
