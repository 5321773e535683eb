#pragma once

#include "platform/engine/Container.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Tween.h"

#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

/// Behaviour on a scene object. It is declared inside the object in a template, added with AddComponent, or, for a
/// service, bound in the container. The hooks run whether the object is shown or hidden.
class Component : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS

public:
    using QObject::QObject;

    /// The object that carries this component. A service carries itself.
    QObject* SceneObject() const;
    /// The scene object as a 2D item, or null when it is not one.
    QQuickItem* Item() const;
    /// Shows or hides the scene object.
    void SetActive(bool active);

    /// Runs the routine up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops this component's routines. Its tweens go on.
    void StopAllRoutines();
    /// Runs `action` after this much game time.
    RoutineHandle Invoke(double seconds, std::function<void()> action);

    Tween Animate(QObject* target, const char* property, const QVariant& to, double seconds);
    Tween Animate(double from, double to, double seconds, std::function<void(double)> apply);

    /// Gives the component its services and runs its creation hook, once.
    void Wake();

protected:
    /// Takes services from the container, before Awake.
    virtual void Inject() {}
    /// Creation: the template's references are set. Of a template's components, the one declared first wakes last.
    virtual void Awake() {}
    /// The first frame: whoever made the object has set it up by now.
    virtual void Start() {}
    /// Every frame, after Start and before the routines.
    virtual void Update() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    /// Destruction through Destroy, a scene change or the end of the application. Subscriptions, routines and tweens
    /// need no undoing here. A delegate that its own view discards is freed without this hook.
    virtual void OnDestroy() {}

private:
    friend class Container;
    friend class FrameLoop;
    friend void Destroy(QObject* object);

    enum class Phase
    {
        Made,
        Awake,
        Started,
        Ended
    };

    void classBegin() final;
    void componentComplete() final;
    void End();
    QObject* TweenOwner();

    QObject* _sceneObject = nullptr;
    QObject* _tweenOwner = nullptr;
    Phase _phase = Phase::Made;
};

/// Makes a T on `sceneObject`, which owns it, and wakes it.
template <std::derived_from<Component> T>
T* AddComponent(QObject* sceneObject)
{
    auto* component = new T;
    component->setParent(sceneObject);
    component->Wake();
    return component;
}

/// The T that `sceneObject` itself carries, or null.
template <std::derived_from<Component> T>
T* GetComponent(QObject* sceneObject)
{
    if (!sceneObject)
        return nullptr;
    // Not only direct children: an object that forwards its default property moves what is declared in it.
    for (Component* component : sceneObject->findChildren<Component*>()) {
        if (auto* match = dynamic_cast<T*>(component); IsAlive(match) && match->SceneObject() == sceneObject)
            return match;
    }
    return nullptr;
}
