#pragma once

#include "platform/engine/Container.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"

class Component;

/// Game time. Each step is a sixtieth of a second, and moves the components, the routines and Qt's own animations.
/// Something else calls Step: a timer in the game, the test in a test.
class FrameLoop : public SingleInstance<FrameLoop>
{
public:
    static constexpr int FramesPerSecond = 60;
    static constexpr double DeltaTime = 1.0 / FramesPerSecond;

    /// The number of steps that cover this time.
    static qint64 FramesIn(double seconds);

    FrameLoop();
    ~FrameLoop();

    void Step();
    qint64 Frame() const { return _frame; }
    /// Seconds of game time since the start. It stands still while the application is paused.
    double Time() const { return static_cast<double>(_frame) * DeltaTime; }

    /// Runs the routine up to its first wait. It ends with `owner`.
    RoutineHandle StartRoutine(QObject* owner, Routine routine);
    void StopRoutines(const QObject* owner);
    /// Ends every routine now, for the end of the application. Not to be called from one.
    void EndAllRoutines();

    /// Tells every component that the application went to the background or came back.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    void SetFocused(bool focused);

    /// Raised after the components and routines of each step.
    Event<> StepEnding;
    Event<bool> PauseChanged;

private:
    friend class Component;
    class AnimationClock;

    void Add(Component* component);
    template <class Action>
    void ForEachComponent(Action action);
    void Sweep();

    std::unique_ptr<AnimationClock> _animationClock;
    std::vector<Ref<Component>> _components;
    std::vector<std::shared_ptr<RoutineState>> _routines;
    qint64 _frame = 0;
    // The launch counts as coming back from the background.
    bool _paused = true;
};

/// Runs game code on behalf of Qt, which must not see an exception. A failure is logged.
template <class Action>
void RunGuarded(Action action)
{
    try {
        action();
    } catch (const std::exception& error) {
        qCritical("Unhandled failure: %s", error.what());
    }
}
