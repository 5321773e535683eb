#pragma once

#include "platform/engine/Event.h"

/// The permission to use the advertising id. No system that the game runs on asks for one, so it counts as given.
struct IdfaHelper
{
    static constexpr bool IDFANeed = false;
    static constexpr bool IDFARequested = true;
    static constexpr bool ATTSuccess = true;

    static bool IDFANeedRequest() { return IDFANeed && !IDFARequested; }
    void RequestIDFA() {}

    Event<> OnIdfaRequested;
};
