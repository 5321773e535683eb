#pragma once

#include "platform/engine/Event.h"

/// Links that ask for a level, as the screens see them.
class ILevelLinks
{
public:
    virtual ~ILevelLinks() = default;

    /// The position in the catalogue that the last link asked for, or 0. Whoever opens the level clears it.
    int LevelDeepLink = 0;
    Event<int> OnOpenWithDeepLink;
};

/// The levels that a link can name, by their position in the catalogue.
class ILinkedLevels
{
public:
    virtual ~ILinkedLevels() = default;

    virtual bool IsLoaded() const = 0;
    virtual bool Contains(int position) const = 0;
    /// Lets the level start afresh, on the terms of its card: a solved level keeps its win, a locked one its lock.
    virtual void ResetProgress(int position) = 0;
    /// Goes to the game scene, or offers to unlock a locked level first.
    virtual void Open(int position) = 0;
};
