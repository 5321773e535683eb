#pragma once

#include "platform/engine/SignalBus.h"

// What travels on the signal bus.

/// The analytics, remote-configuration and crash-reporting service can be used.
struct ServicesInitializeSignal
{
    bool IsComplete = false;
};

struct AnalyticsInitializeSignal
{};

/// The remote values can be read. It comes a second time when a slow fetch ends after the wait for it.
struct RemoteConfigInitializeSignal
{
    bool FetchSuccess = false;
};

/// Not declared on the bus: listen to RemoteConfigInitializeSignal.
struct RemoteConfigCompleteSignal
{
    const bool CompleteSuccess;
};

struct ApplicationPause
{
    /// True on going to the background, false on coming back.
    bool PauseStatus = false;
};

struct ApplicationFocus
{
    bool HasFocus = false;
};
