#pragma once

#include "platform/engine/Component.h"
#include "platform/ports/INetworkStatus.h"

/// Says whether the device is online, and tells its subscribers within two seconds when that changes.
class InternetReachabilityController : public Component
{
public:
    static InternetReachabilityController& Instance();

    static bool IsAvalible();

    void SubscribeToInternetStatusChange(Callback<NetworkReachability> handler);
    void UnsubscribeFromInternetStatusChange(const QObject* owner);
    void OnInternetStatusChanged(NetworkReachability status) { InternetStatusChanged.Raise(status); }

    Event<NetworkReachability> InternetStatusChanged;

private:
    Routine CheckInternetStatus();

    NetworkReachability _currentNetworkReachabilityStatus = NetworkReachability::NotReachable;
    RoutineHandle _checkInternetStatusCoroutine;
};
