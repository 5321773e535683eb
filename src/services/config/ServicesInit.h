#pragma once

#include "platform/engine/Container.h"
#include "platform/ports/IServiceSdk.h"

/// Starts the SDK behind analytics, crash reports and remote values, and fires ServicesInitializeSignal once it can
/// be used.
class ServicesInit : public QObject, public IInitializable, public SingleInstance<ServicesInit>
{
public:
    static bool IsComplete() { return Instance()._isComplete; }
    /// The SDK's answer to its check, unavailable for another reason until that has come.
    static IServiceSdk::DependencyStatus GetDependencyStatus() { return Instance()._dependencyStatus; }

    void Initialize() override;

private:
    /// Asks for the advertising id and starts the SDK's check; the work ends in the SDK's answers.
    void InitializedRoutine();
    void OnAdvertisingId(const QString& id, bool isTrackingEnabled);
    void OnDependenciesChecked(const IServiceSdk::DependencyStatus& status);
    void HandOverUserId() const;

    QString _userId;
    IServiceSdk::DependencyStatus _dependencyStatus;
    bool _isComplete = false;
};
