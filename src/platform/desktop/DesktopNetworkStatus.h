#pragma once

#include "platform/ports/INetworkStatus.h"

struct Configuration;

/// What the system says about the network. A game with no remote address needs none, and always counts as online.
class DesktopNetworkStatus : public INetworkStatus
{
public:
    explicit DesktopNetworkStatus(const Configuration& configuration);

    NetworkReachability Reachability() const override;

private:
    bool _asksSystem;
};
