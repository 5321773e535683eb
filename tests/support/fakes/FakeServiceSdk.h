/*
 * Plays several service interfaces with one object, so a test finds their settings and records in
 * one place. The dependency check answers through Later, while the advertising id, the defaults
 * and the fetch answer within the call. The check and the fetch also keep their callbacks, which
 * lets a test answer a silent one when it likes.
 */
#pragma once

#include "platform/desktop/Later.h"
#include "platform/engine/Container.h"
#include "platform/ports/IAnalytics.h"
#include "platform/ports/IConfigSource.h"
#include "platform/ports/ICrashReports.h"
#include "platform/ports/IServiceSdk.h"

#include <map>

/// The service SDK with its analytics, crash reports and remote values. It answers by itself unless told to be silent,
/// in which case the test may call the kept callback.
class FakeServiceSdk : public QObject, public IServiceSdk, public IAnalytics, public ICrashReports, public IConfigSource
{
public:
    struct LoggedEvent
    {
        QString Name;
        std::vector<Parameter> Parameters;
    };

    void ProvideIn(Container& container)
    {
        // A QObject cannot be copied, so the code under test works on this very object and the
        // test can read what it did.
        container.Provide<FakeServiceSdk, IServiceSdk, IAnalytics, ICrashReports, IConfigSource>(*this);
    }

    void RequestAdvertisingId(Callback<const QString&, bool> answer) override
    {
        answer(AdvertisingId, IsTrackingEnabled);
    }
    void SetLogLevel(LogLevel) override {}
    void CheckAndFixDependencies(Callback<const DependencyStatus&> answer) override
    {
        AnswerCheck = answer;
        // AnswerCheck and IsAvailable are read when the answer runs, not now. A test may still
        // change IsAvailable after the request, and a second check made before then replaces the
        // first one's callback.
        if (!IsCheckSilent)
            Later(this, [this] { AnswerCheck({IsAvailable, IsAvailable ? "Available" : "UnavailableMissing"}); });
    }

    void EnableAnalytics() override {}
    void SetAnalyticsUserId(const QString& id) override { UserId = id; }
    // Only the latest choice for a type remains, and a type that was never set is absent from the
    // map.
    void SetConsent(ConsentType type, bool isGranted) override { Consents[type] = isGranted; }
    void LogEvent(const QString& name, const std::vector<Parameter>& parameters) override
    {
        Events.push_back({name, parameters});
    }

    void EnableCrashReports() override {}
    void EnableEngineLog() override { IsEngineLogEnabled = true; }
    void SetCrashUserId(const QString&) override {}
    void SetCustomKey(const QString& key, const QString& value) override { CrashKeys[key] = value; }
    // Shares its list with RecordError, so lines and errors stand in the order they came.
    void Log(const QString& line) override { CrashLog += line; }
    void RecordError(const QString& message) override { CrashLog += message; }

    void SetSettings(const Settings&) override {}
    void SetDefaults(const Defaults& defaults, Callback<> done) override
    {
        // Only recorded: the defaults are not mixed into RemoteValues.
        HandedDefaults = defaults;
        done();
    }
    void FetchAndActivate(Callback<> ended) override
    {
        EndFetch = ended;
        if (!IsFetchSilent)
            ended();
    }
    // Gives the values whether or not a fetch has ended.
    Values AllValues() const override { return RemoteValues; }

    QStringList EventNames() const
    {
        // Names keep the order of logging, and an event logged twice appears twice.
        QStringList names;
        for (const LoggedEvent& event : Events)
            names += event.Name;
        return names;
    }

    bool IsAvailable = true;
    bool IsCheckSilent = false;
    bool IsFetchSilent = false;
    QString AdvertisingId;
    bool IsTrackingEnabled = false;
    bool IsEngineLogEnabled = false;
    Values RemoteValues{{"start_hint_count", "15"}, {"_enable_cloud", "true"}};
    Defaults HandedDefaults;

    Callback<const DependencyStatus&> AnswerCheck;
    Callback<> EndFetch;
    QString UserId;
    std::map<ConsentType, bool> Consents;
    std::vector<LoggedEvent> Events;
    Values CrashKeys;
    QStringList CrashLog;
};
