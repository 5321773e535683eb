#pragma once

#include "platform/engine/Routine.h"

#include <QEasingCurve>
#include <QVariant>

/// A value on its way to another: a number, point, size, colour or vector. Made by Component::Animate.
///
///     Animate(card, "opacity", 1.0, 0.25).From(0.0).Delay(1).OnComplete([this] { ... });
///     co_await Animate(icon, "scale", 1.4, 0.3).Yoyo();
///
/// It starts with the next frame, and ends silently when its owner or its target goes. This object is only a handle:
/// dropping it leaves the tween running. For a sequence, await one tween after another in a routine.
class Tween
{
public:
    static constexpr int Forever = -1;

    Tween() = default;
    /// Moves a property of `target` from the value that it has when the delay is over.
    Tween(QObject* owner, QObject* target, const char* property, const QVariant& to, double seconds);
    /// Hands each value between `from` and `to` to `apply`.
    Tween(QObject* owner, double from, double to, double seconds, std::function<void(double)> apply);

    /// Sets the start value, at once.
    Tween& From(const QVariant& value);
    Tween& Delay(double seconds);
    /// The default is QEasingCurve::OutQuad.
    Tween& Ease(QEasingCurve::Type curve);
    Tween& Loops(int count);
    /// Makes each loop go there and back, each way taking the tween's time.
    Tween& Yoyo();
    Tween& OnComplete(std::function<void()> action);

    bool IsRunning() const { return _routine.IsRunning(); }
    /// Leaves the value where it is; the completion action does not run.
    void Stop() const { _routine.Stop(); }

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

private:
    struct Plan;

    static Routine Play(std::shared_ptr<Plan> plan);

    std::shared_ptr<Plan> _plan;
    RoutineHandle _routine;
};
