/*
 * Reports a local network or none, as IsOnline stands when asked.
 */
#pragma once

#include "platform/ports/INetworkStatus.h"

class FakeNetworkStatus : public INetworkStatus
{
public:
    NetworkReachability Reachability() const override
    {
        return IsOnline ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
    }

    bool IsOnline = true;
};
