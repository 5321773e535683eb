#pragma once

#include "platform/engine/Event.h"

/// Whether the player is signed in to the games service.
class ISignInState
{
public:
    virtual ~ISignInState() = default;

    virtual bool IsLogin() const = 0;

    /// Raised after each sign-in.
    Event<> CompleteAutorization;
};
