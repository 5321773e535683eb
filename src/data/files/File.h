#pragma once

#include "data/files/FilePlatform.h"

/// Every save file is read and written through here. See IFilePlatform for what the operations promise.
namespace File {

void WriteAllText(const QString& newFilePath, const QString& contents);
void WriteAllBytes(const QString& newFilePath, const QByteArray& contents);
QString ReadAllText(const QString& filePath);
QByteArray ReadAllBytes(const QString& filePath);
bool Exists(const QString& filePath);
void Delete(const QString& filePath);
void Copy(const QString& filePathFrom, const QString& filePathTo);

/// For saves that the game must outlive: a failure, such as a full disk, is logged and answered with false, and its
/// cause is put in `fault` when that is given.
bool TryWriteAllBytes(const QString& newFilePath, const QByteArray& contents, Files::WriteFault* fault = nullptr);
bool TryWriteAllText(const QString& newFilePath, const QString& contents, Files::WriteFault* fault = nullptr);

} // namespace File

/// See IDirectoryPlatform.
namespace Directory {

bool Exists(const QString& path);
void CreateDirectory(const QString& path);
void DeleteDirectory(const QString& path);
QStringList GetFiles(const QString& path, const QString& searchPattern);
/// Throws std::logic_error: every listing takes a pattern.
QStringList GetFiles(const QString& path);

} // namespace Directory
