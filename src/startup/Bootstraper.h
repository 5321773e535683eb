#pragma once

#include "platform/engine/Container.h"
#include "platform/engine/Routine.h"

class StartTimer;

/// Brings up, in order, what the menu needs.
class Bootstraper
{
public:
    static Bootstraper& Instance() { return Container::Current().Shared<Bootstraper>(); }
    static bool IsLoaded() { return Instance()._isLoaded; }
    /// The sequence stopped because no level pack could be had, so there is nothing to play.
    static bool HasNoLevels() { return Instance()._hasNoLevels; }

    Routine Run(StartTimer startTime);

private:
    bool _isLoaded = false;
    bool _hasNoLevels = false;
};
