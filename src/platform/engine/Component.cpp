/*
 * Ties a component to its scene object and to the frame loop. Wake registers it with the loop,
 * then injects its services and runs Awake, while End closes the life cycle. Routines and tweens
 * are started here on the component's behalf.
 */
#include "platform/engine/Component.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/Templates.h"

#include <QQuickItem>

namespace {

// Both parameters are taken by value, so they live in the coroutine's frame across the wait, when
// references could already dangle.
Routine RunLater(double seconds, std::function<void()> action)
{
    co_await Seconds(seconds);
    action();
}

} // namespace

QObject* Component::SceneObject() const
{
    if (_sceneObject)
        return _sceneObject;
    // Without classBegin, as after AddComponent, the parent is the carrier. A bound service
    // without a parent answers itself.
    return parent() ? parent() : const_cast<Component*>(this);
}

QQuickItem* Component::Item() const
{
    return qobject_cast<QQuickItem*>(SceneObject());
}

void Component::SetActive(bool active)
{
    SceneObject()->setProperty("visible", active);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return FrameLoop::Instance().StartRoutine(this, std::move(routine));
}

void Component::StopAllRoutines()
{
    FrameLoop::Instance().StopRoutines(this);
}

RoutineHandle Component::Invoke(double seconds, std::function<void()> action)
{
    return StartRoutine(RunLater(seconds, std::move(action)));
}

Tween Component::Animate(QObject* target, const char* property, const QVariant& to, double seconds)
{
    return {TweenOwner(), target, property, to, seconds};
}

Tween Component::Animate(double from, double to, double seconds, std::function<void(double)> apply)
{
    return {TweenOwner(), from, to, seconds, std::move(apply)};
}

void Component::Wake()
{
    if (_phase != Phase::Made)
        return;
    // Set before the hooks, so that a Wake from within one of them returns at once.
    _phase = Phase::Awake;
    FrameLoop::Instance().Add(this);
    Inject();
    Awake();
}

void Component::classBegin()
{
    // Only now is the parent sure to be the object that the component is declared in.
    _sceneObject = parent();
}

void Component::componentComplete()
{
    Templates::Instance().WakeWhenBuilt(this);
}

void Component::End()
{
    // A second End finds Ended and does nothing, and a component that never woke gets no
    // OnDestroy.
    const Phase reached = std::exchange(_phase, Phase::Ended);
    if (reached == Phase::Awake || reached == Phase::Started)
        OnDestroy();
}

QObject* Component::TweenOwner()
{
    // Destroy marks the component dead before OnDestroy runs, so a tween begun in that hook gets a
    // null owner.
    if (!IsAlive(this))
        return nullptr;
    if (!_tweenOwner)
        _tweenOwner = new QObject(this);
    return _tweenOwner;
}

#include "moc_Component.cpp"
