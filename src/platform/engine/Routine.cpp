/*
 * Runs a chain of nested coroutines under one RoutineState. Awaiting a routine jumps straight into
 * it, and a wait stores its coroutine and its test in that state. Advance later applies the test
 * and resumes just that coroutine.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/FrameLoop.h"

Routine::~Routine()
{
    if (_handle)
        _handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller)
{
    // Waits inside the nested routine must reach the same state as the caller's.
    _handle.promise().State = caller.promise().State;
    _handle.promise().Caller = caller;
    return _handle;
}

void Routine::await_resume() const
{
    if (_handle.promise().Failure)
        std::rethrow_exception(_handle.promise().Failure);
}

RoutineState::RoutineState(QObject* owner, Routine routine)
    : Owner(owner), Root(std::move(routine)), Innermost(Root._handle)
{
    Root._handle.promise().State = this;
}

void RoutineState::Advance()
{
    try {
        // The test itself can stop the routine or destroy its owner, hence the second look.
        if (!IsRunning() || (IsWaitOver && !IsWaitOver()) || !IsRunning())
            return;
        // Cleared before resuming, since the coroutine stores its next test here.
        IsWaitOver = {};
        Innermost.resume();
        if (Root._handle.done()) {
            Stopped = true;
            // Rethrows what escaped the coroutine, so that it is logged below.
            Root.await_resume();
        }
    } catch (const std::exception& error) {
        Stopped = true;
        qCritical("A routine failed: %s", error.what());
    }
}

bool RoutineHandle::IsRunning() const
{
    const auto state = _state.lock();
    return state && state->IsRunning();
}

void RoutineHandle::Stop() const
{
    if (const auto state = _state.lock())
        state->Stopped = true;
}

void Seconds::await_suspend(Routine::Handle routine) const
{
    const FrameLoop& loop = FrameLoop::Instance();
    const qint64 due = loop.Frame() + std::max<qint64>(1, FrameLoop::FramesIn(_seconds));
    routine.promise().State->Innermost = routine;
    routine.promise().State->IsWaitOver = [&loop, due] { return loop.Frame() >= due; };
}
