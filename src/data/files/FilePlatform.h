#pragma once

#include "platform/storage/Files.h"

#include <QByteArray>
#include <QStringList>

#include <stdexcept>

/// A file or folder could not be read, written or removed.
class FileError : public std::runtime_error
{
public:
    FileError(const QString& path, const QString& reason, Files::WriteFault fault = Files::WriteFault::NotWritable)
        : runtime_error((path + ": " + reason).toStdString()), Fault(fault)
    {}

    /// What keeps a write from succeeding.
    Files::WriteFault Fault;
};

/// Whole-file operations. Each throws FileError when it fails.
class IFilePlatform
{
public:
    virtual ~IFilePlatform() = default;

    /// UTF-8 without a byte-order mark.
    virtual void WriteAllText(const QString& newFilePath, const QString& contents) = 0;
    /// Whatever happens, the file has its old or its new content. A folder, pipe or device in the file's place is
    /// set aside like a damaged file, so that it cannot stand in the way of every later save.
    virtual void WriteAllBytes(const QString& newFilePath, const QByteArray& contents) = 0;
    /// UTF-8, unless a byte-order mark says otherwise.
    virtual QString ReadAllText(const QString& filePath) = 0;
    virtual QByteArray ReadAllBytes(const QString& filePath) = 0;
    virtual bool Exists(const QString& filePath) = 0;
    /// A file that is not there is no failure.
    virtual void Delete(const QString& filePath) = 0;
    /// Replaces the target.
    virtual void Copy(const QString& filePathFrom, const QString& filePathTo) = 0;
};

/// Folder operations. Each throws FileError when it fails.
class IDirectoryPlatform
{
public:
    virtual ~IDirectoryPlatform() = default;

    virtual bool Exists(const QString& path) = 0;
    /// Makes missing parents too.
    virtual void CreateDirectory(const QString& path) = 0;
    /// With everything in it.
    virtual void DeleteDirectory(const QString& path) = 0;
    /// The full paths, sorted, of the folder's own files that match the wildcard pattern.
    virtual QStringList GetFiles(const QString& path, const QString& searchPattern) = 0;
};

class FileOtherPlatforms : public IFilePlatform
{
public:
    void WriteAllText(const QString& newFilePath, const QString& contents) override;
    void WriteAllBytes(const QString& newFilePath, const QByteArray& contents) override;
    QString ReadAllText(const QString& filePath) override;
    QByteArray ReadAllBytes(const QString& filePath) override;
    bool Exists(const QString& filePath) override;
    void Delete(const QString& filePath) override;
    void Copy(const QString& filePathFrom, const QString& filePathTo) override;
};

class DirectoryOtherPlatforms : public IDirectoryPlatform
{
public:
    bool Exists(const QString& path) override;
    void CreateDirectory(const QString& path) override;
    void DeleteDirectory(const QString& path) override;
    QStringList GetFiles(const QString& path, const QString& searchPattern) override;
};
