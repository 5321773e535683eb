/*
 * Plays a value change as a routine that writes once per frame. The constructors start Play at
 * once, but it waits a frame before it reads the plan, which leaves the chained setters time to
 * fill it in. The handle and the coroutine share that plan, so the tween goes on when the handle
 * is dropped.
 */
#include "platform/engine/Tween.h"

#include "platform/engine/FrameLoop.h"

#include <QVariantAnimation>

struct Tween::Plan
{
    Ref<QObject> Target;
    std::function<QVariant()> Read;
    std::function<void(const QVariant&)> Write;
    // Invalid unless a start value was given; Play then starts from the value it reads after the
    // delay.
    QVariant From;
    QVariant To;
    double Duration = 0;
    double Delay = 0;
    QEasingCurve::Type Curve = QEasingCurve::OutQuad;
    int Loops = 1;
    bool Yoyo = false;
    std::function<void()> OnComplete;
};

Tween::Tween(QObject* owner, QObject* target, const char* property, const QVariant& to, double seconds)
    : _plan(std::make_shared<Plan>(Plan{.Target = target, .To = to, .Duration = seconds}))
{
    Q_ASSERT_X(!target || target->property(property).isValid(), "Tween", property);
    const QByteArray name = property;
    // Captures the bare pointer, so Read and Write may be called only after Target was found
    // alive.
    _plan->Read = [target, name] { return target->property(name); };
    _plan->Write = [target, name](const QVariant& value) { target->setProperty(name, value); };
    _routine = FrameLoop::Instance().StartRoutine(owner, Play(_plan));
}

Tween::Tween(QObject* owner, double from, double to, double seconds, std::function<void(double)> apply)
    : _plan(std::make_shared<Plan>(Plan{.Target = owner, .From = from, .To = to, .Duration = seconds}))
{
    _plan->Read = [from] { return QVariant(from); };
    _plan->Write = [apply = std::move(apply)](const QVariant& value) { apply(value.toDouble()); };
    _routine = FrameLoop::Instance().StartRoutine(owner, Play(_plan));
}

Tween& Tween::From(const QVariant& value)
{
    _plan->From = value;
    // Written right away, so the start value already shows during the delay.
    if (_plan->Target)
        _plan->Write(value);
    return *this;
}

Tween& Tween::Delay(double seconds)
{
    _plan->Delay = seconds;
    return *this;
}

Tween& Tween::Ease(QEasingCurve::Type curve)
{
    _plan->Curve = curve;
    return *this;
}

Tween& Tween::Loops(int count)
{
    _plan->Loops = count;
    return *this;
}

Tween& Tween::Yoyo()
{
    _plan->Yoyo = true;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action)
{
    _plan->OnComplete = std::move(action);
    return *this;
}

void Tween::await_suspend(Routine::Handle routine) const
{
    routine.promise().State->Innermost = routine;
    // The copied handle does not keep the tween alive. A tween that finished, was stopped or lost
    // its owner ends the wait alike.
    routine.promise().State->IsWaitOver = [tween = _routine] { return !tween.IsRunning(); };
}

Routine Tween::Play(std::shared_ptr<Plan> plan)
{
    // The caller is still adding to the plan.
    co_await NextFrame();
    if (plan->Delay > 0)
        co_await Seconds(plan->Delay);
    if (!plan->Target)
        co_return;

    const QVariant current = plan->Read();
    QVariant from = plan->From.isValid() ? plan->From : current;
    // Both ends take the type of the current value, so that the animation can interpolate between
    // them: an integer 1 becomes 1.0 for a property of type double.
    from.convert(current.metaType());
    plan->To.convert(current.metaType());

    // The animation's clock counts frames: the frame loop moves it, so it pauses and steps with the game.
    const int frames = static_cast<int>(std::max<qint64>(1, FrameLoop::FramesIn(plan->Duration)));
    QVariantAnimation animation;
    animation.setDuration(frames);
    animation.setEasingCurve(plan->Curve);
    animation.setStartValue(from);
    animation.setEndValue(plan->To);

    // With Yoyo and 3 frames each way a loop has 6 frames, and the animation is set to times 1, 2,
    // 3, 2, 1, 0: it ends on the start value.
    const qint64 framesPerLoop = plan->Yoyo ? 2 * frames : frames;
    for (qint64 frame = 0; plan->Loops == Forever || frame < plan->Loops * framesPerLoop; ++frame) {
        // Waiting before each frame but the first lets OnComplete run in the same frame as the
        // last write.
        if (frame > 0)
            co_await NextFrame();
        // The target may have gone during the wait. This return skips OnComplete.
        if (!plan->Target)
            co_return;
        // Counts from 1, so the first write already moves the value, and a tween of a single frame
        // goes straight to its end.
        const int position = static_cast<int>(frame % framesPerLoop) + 1;
        animation.setCurrentTime(position <= frames ? position : 2 * frames - position);
        plan->Write(animation.currentValue());
    }
    if (plan->OnComplete)
        plan->OnComplete();
}
