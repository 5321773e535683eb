#pragma once

#include "data/files/IDataServer.h"
#include "framework/base/Singleton.h"

/// Fetches data files from the data server: a HEAD request first, then a GET unless the copy there is no newer.
/// Nothing is sent while the device is offline or no server is set.
class ServerConnector : public Singleton<ServerConnector>, public IDataServer
{
public:
    void GetLevelInfo(const QString& fileName, bool force, Handler handler, const QDateTime& lastTime) override;
    void GetOneLangLockit(const QString& fileName, bool force, Handler handler) override;

private:
    /// An invalid `since` asks for a copy of any age.
    void RequestForBinaryResponse(const QString& targetFile, const QDateTime& since, const Handler& handler);
    void SendDirectServerRequestForBinaryResponse(const QUrl& url, const Handler& handler);
};
