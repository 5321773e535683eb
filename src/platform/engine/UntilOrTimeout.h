#pragma once

#include "platform/engine/FrameLoop.h"

/// Waits until a condition holds, but no longer than this much game time.
template <class Condition>
auto UntilOrTimeout(double seconds, Condition condition)
{
    const FrameLoop* loop = &FrameLoop::Instance();
    const double deadline = loop->Time() + seconds;
    return Until([=] { return condition() || loop->Time() >= deadline; });
}
