/*
 * Works out the folders that the program reads and writes, and probes whether the data folder is
 * usable.
 */
#include "platform/storage/AppFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>

AppFolders AppFolders::Standard(const QString& dataFolder)
{
    AppFolders folders{
        .Data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/tavrin",
        .Shipped = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/tavrin"),
        .Cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/tavrin",
        .Pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
    };
    if (!dataFolder.isEmpty()) {
        folders.Data = QDir(dataFolder).absolutePath();
        folders.Cache = folders.Data + "/Cache";
    }
    return folders;
}

bool AppFolders::PrepareData() const
{
    // Opening a temporary file proves that the folder takes writes; the file is removed when the
    // temporary object goes.
    return QDir().mkpath(Data) && QTemporaryFile(Data + "/probe").open();
}
