#pragma once

#include "framework/widgets/ImageWaiter.h"

/// A sign-in to the games service that a button started. The button's spinner turns until it has succeeded or failed,
/// for at most ten seconds.
class SignInWait : public Component
{
public:
    /// What follows a successful sign-in.
    enum class Then
    {
        Nothing,
        ShowLeaderboard
    };

    /// Notes that the player wants to be signed in, from now on.
    static void RecordWish();

    void Begin(ImageWaiter* waiter, Then then);
    bool IsPending() const { return _limit.IsRunning(); }

private:
    /// The limit of the wait: once it has passed, the button takes taps again and its spinner stops.
    Routine Delay(double seconds, Ref<ImageWaiter> waiter);
    void End();

    Ref<ImageWaiter> _waiter;
    RoutineHandle _limit;
    Then _then = Then::Nothing;
    bool _awaitsAnswer = false;
};
