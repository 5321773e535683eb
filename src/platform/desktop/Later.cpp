/*
 * Puts an action off by one frame, in a routine started under its owner.
 */
#include "platform/desktop/Later.h"

#include "platform/engine/FrameLoop.h"

namespace {

Routine RunNextFrame(std::function<void()> action)
{
    co_await NextFrame();
    action();
}

} // namespace

void Later(QObject* owner, std::function<void()> action)
{
    FrameLoop::Instance().StartRoutine(owner, RunNextFrame(std::move(action)));
}
