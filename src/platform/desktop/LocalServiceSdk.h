#pragma once

#include "platform/ports/IServiceSdk.h"

/// The desktop's services are files in the data folder, so they depend on nothing. It has no advertising identifier.
class LocalServiceSdk : public QObject, public IServiceSdk
{
public:
    void RequestAdvertisingId(Callback<const QString&, bool> answer) override { answer({}, false); }
    void SetLogLevel(LogLevel level) override { _logLevel = level; }
    void CheckAndFixDependencies(Callback<const DependencyStatus&> answer) override;

private:
    LogLevel _logLevel = LogLevel::Info;
};
