#pragma once

enum class NetworkReachability
{
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

/// Whether the device is online, and how.
class INetworkStatus
{
public:
    virtual ~INetworkStatus() = default;

    virtual NetworkReachability Reachability() const = 0;
};
