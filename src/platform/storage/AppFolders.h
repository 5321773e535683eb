#pragma once

#include <QString>

/// Where the game keeps and finds its files. The paths are absolute and do not end in a slash.
struct AppFolders
{
    /// The user's standard folders. Given a `dataFolder`, the data and the cache both go there instead.
    static AppFolders Standard(const QString& dataFolder = {});

    /// Makes the data folder, and answers whether a file can be written in it.
    bool PrepareData() const;

    /// Writable, and kept between runs.
    QString Data;
    /// Read-only: the files that come with the program.
    QString Shipped;
    /// Writable, and may be emptied between runs.
    QString Cache;
    /// The user's own pictures.
    QString Pictures;
};
