#pragma once

#include <QString>

/// Records crashes and errors, with the keys and log lines that help to explain them.
class ICrashReports
{
public:
    virtual ~ICrashReports() = default;
    virtual void EnableCrashReports() = 0;
    /// From now on, the program's own log lines are kept with the reports too.
    virtual void EnableEngineLog() = 0;
    virtual void SetCrashUserId(const QString& id) = 0;
    virtual void SetCustomKey(const QString& key, const QString& value) = 0;
    virtual void Log(const QString& line) = 0;
    /// Records an error that the game outlives.
    virtual void RecordError(const QString& message) = 0;
};
