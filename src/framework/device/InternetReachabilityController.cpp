/*
 * Answers at once whether there is a network, and polls for those who want to hear of changes.
 * Each subscription starts a CheckInternetStatus routine, and all the routines compare against one
 * shared last status.
 */
#include "framework/device/InternetReachabilityController.h"

namespace {

constexpr double PollSeconds = 2;

NetworkReachability Reachability()
{
    return Resolve<INetworkStatus>().Reachability();
}

} // namespace

InternetReachabilityController& InternetReachabilityController::Instance()
{
    return Container::Current().Shared<InternetReachabilityController>();
}

bool InternetReachabilityController::IsAvalible()
{
    return Reachability() != NetworkReachability::NotReachable;
}

void InternetReachabilityController::SubscribeToInternetStatusChange(Callback<NetworkReachability> handler)
{
    // Polling starts from the present status, so a new subscriber hears of later changes and not
    // of this one.
    _currentNetworkReachabilityStatus = Reachability();
    InternetStatusChanged.Subscribe(std::move(handler));
    _checkInternetStatusCoroutine = StartRoutine(CheckInternetStatus());
}

void InternetReachabilityController::UnsubscribeFromInternetStatusChange(const QObject* owner)
{
    // Every subscription brings a routine of its own, so those that remain are still served.
    _checkInternetStatusCoroutine.Stop();
    InternetStatusChanged.Unsubscribe(owner);
}

Routine InternetReachabilityController::CheckInternetStatus()
{
    while (true) {
        co_await Seconds(PollSeconds);
        const NetworkReachability status = Reachability();
        // The new status is stored in the same step as the comparison, so several routines do not
        // report one change twice.
        if (std::exchange(_currentNetworkReachabilityStatus, status) != status)
            OnInternetStatusChanged(status);
    }
}
