#pragma once

#include "platform/engine/Callback.h"

#include <QByteArray>
#include <QDateTime>

/// Fetches newer copies of the data files. A handler runs at most once, and only when a copy came.
class IDataServer
{
public:
    /// Takes the body, still unread, and the server's date of it.
    using Handler = Callback<const QByteArray&, const QDateTime&>;

    virtual ~IDataServer() = default;

    /// Asks for a level pack or daily list newer than `lastTime`; with `force`, for any.
    virtual void GetLevelInfo(const QString& fileName, bool force, Handler handler, const QDateTime& lastTime) = 0;
    /// Asks for a language table newer than its AppSettings::LockitFileDate; with `force`, for any.
    virtual void GetOneLangLockit(const QString& fileName, bool force, Handler handler) = 0;
};
