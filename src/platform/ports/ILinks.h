#pragma once

#include "platform/engine/Event.h"

/// The links that the system opens with the game.
class ILinks
{
public:
    virtual ~ILinks() = default;

    /// The link that started the game, or an empty text.
    virtual QString LaunchLink() const = 0;

    /// A link was opened while the game was running.
    Event<const QString&> LinkActivated;
};
