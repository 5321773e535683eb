#pragma once

/// What the badges need to know of the player's progress.
class IOpenLevels
{
public:
    virtual ~IOpenLevels() = default;

    virtual bool HasOpenedALevel() const = 0;
};
