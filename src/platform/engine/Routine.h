#pragma once

#include "platform/engine/Lifetime.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

struct RoutineState;

/// Work that stops and goes on at a later frame: a coroutine that awaits Seconds, NextFrame, Until, a Tween or another
/// Routine. It does nothing until it is given to StartRoutine or awaited, and never goes on once its owner has gone.
///
/// Write a routine as a named function that takes its parameters by value. References and a lambda's captures would not
/// outlive the first wait.
class [[nodiscard]] Routine
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// Hands control back to the routine that awaited this one, if there is one.
    struct ReturnToCaller : std::suspend_always
    {
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept { return finished.promise().Caller; }
    };

    struct promise_type
    {
        RoutineState* State = nullptr;
        std::coroutine_handle<> Caller = std::noop_coroutine();
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { Failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller);
    void await_resume() const;

    /// Tells this routine apart from every other that runs, for as long as it runs.
    Handle Coroutine() const { return _handle; }

private:
    friend struct RoutineState;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// A started routine, as the frame loop keeps it.
struct RoutineState
{
    RoutineState(QObject* owner, Routine routine);

    bool IsRunning() const { return !Stopped && Owner.Get(); }
    /// Goes on if the wait is over.
    void Advance();

    Ref<QObject> Owner;
    Routine Root;
    std::coroutine_handle<> Innermost;
    std::function<bool()> IsWaitOver;
    bool Stopped = false;
};

/// Refers to a started routine without keeping it alive.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<RoutineState>& state) : _state(state) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineState> _state;
};

/// Waits until a condition holds, testing it now and then once a frame.
template <class Condition>
class Until
{
    // GCC 12 destroys the captures of a lambda inside a co_await twice.
    static_assert(std::is_trivially_copyable_v<Condition>, "capture `this` or by reference: locals outlive the wait");

public:
    explicit Until(Condition condition) : _condition(condition) {}

    bool await_ready() { return static_cast<bool>(_condition()); }
    void await_suspend(Routine::Handle routine)
    {
        routine.promise().State->Innermost = routine;
        routine.promise().State->IsWaitOver = [this] { return await_ready(); };
    }
    void await_resume() const {}

private:
    Condition _condition;
};

/// Waits for this much game time, and at least until the next frame.
class Seconds
{
public:
    explicit Seconds(double seconds) : _seconds(seconds) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

private:
    double _seconds;
};

inline Seconds NextFrame()
{
    return Seconds(0);
}
