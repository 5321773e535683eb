/*
 * Asks the service SDK for the advertising id and for a check of its dependencies, and goes on in
 * the callbacks. A passed check switches on crash reports and analytics, hands over the id if one
 * has come by then, and fires ServicesInitializeSignal; a failed one is logged and fires nothing.
 */
#include "services/config/ServicesInit.h"

#include "framework/base/DebugLogger.h"
#include "framework/base/Signals.h"
#include "platform/engine/SignalBus.h"
#include "platform/ports/IAnalytics.h"
#include "platform/ports/ICrashReports.h"

void ServicesInit::Initialize()
{
    InitializedRoutine();
}

void ServicesInit::InitializedRoutine()
{
    auto& sdk = Resolve<IServiceSdk>();
    sdk.RequestAdvertisingId({this, &ServicesInit::OnAdvertisingId});
    sdk.SetLogLevel(IServiceSdk::LogLevel::Error);
    sdk.CheckAndFixDependencies({this, &ServicesInit::OnDependenciesChecked});
}

void ServicesInit::OnAdvertisingId(const QString& id, bool isTrackingEnabled)
{
    if (isTrackingEnabled)
        _userId = id;
}

void ServicesInit::OnDependenciesChecked(const IServiceSdk::DependencyStatus& status)
{
    _dependencyStatus = status;
    if (!status.IsAvailable) {
        DebugLogger::LogError("The dependencies of the service SDK were not resolved: " + status.Name);
        return;
    }

    qInfo("Service SDK: %s", qUtf8Printable(status.Name));
    Resolve<ICrashReports>().EnableCrashReports();
    Resolve<ICrashReports>().EnableEngineLog();
    Resolve<IAnalytics>().EnableAnalytics();
    if (!_userId.isEmpty())
        HandOverUserId();

    // Set before the signal, so a listener that asks IsComplete() gets true.
    _isComplete = true;
    DebugLogger::Log("The service SDK is initialised");
    SignalBus::Instance().Fire(ServicesInitializeSignal{true});
}

void ServicesInit::HandOverUserId() const
{
    // A standard exception is logged and goes no further, so OnDependenciesChecked still completes
    // without the user id.
    try {
        Resolve<ICrashReports>().SetCrashUserId(_userId);
        Resolve<IAnalytics>().SetAnalyticsUserId(_userId);
    } catch (const std::exception& error) {
        DebugLogger::LogException(error);
    }
}
