#pragma once

#include "platform/engine/Callback.h"

/// What analytics, crash reports and remote values stand on. None of them may be relied on before the check succeeds.
class IServiceSdk
{
public:
    enum class LogLevel
    {
        Info,
        Error
    };

    struct DependencyStatus
    {
        bool IsAvailable = false;
        QString Name = "UnavailableOther";
    };

    virtual ~IServiceSdk() = default;

    /// Answers with the identifier and whether tracking is allowed, or never.
    virtual void RequestAdvertisingId(Callback<const QString&, bool> answer) = 0;
    virtual void SetLogLevel(LogLevel level) = 0;
    /// Answers at a later frame, or never.
    virtual void CheckAndFixDependencies(Callback<const DependencyStatus&> answer) = 0;
};
