#pragma once

#include "platform/engine/Callback.h"

/// Invites the player to rate the game in its store.
class IReviewService
{
public:
    /// Gets the error's name, which is empty on success.
    using Done = Callback<const QString&>;

    virtual ~IReviewService() = default;

    virtual void RequestReviewFlow(Done done) = 0;
    /// Shows what was requested. It ends when the player has dealt with it.
    virtual void LaunchReviewFlow(Done done) = 0;
};
