#pragma once

#include "platform/engine/Component.h"

#include <QString>

#include <vector>

/// Runs routines for objects that are not components, or that must not stop them by going. A routine runs until it
/// ends, until it is stopped in one of three ways, or until the runner goes; whoever starts one that touches it stops
/// it before it goes.
class RoutineManager : public Component
{
public:
    /// Makes the runner if it is missing.
    static bool Exists() { return IsAlive(&Runner()); }

    static RoutineHandle StartRoutineStatic(Routine routine);
    /// Starts a routine that StopRoutineStatic(name) can stop, with every other routine started under that name.
    static RoutineHandle StartRoutineStatic(const QString& name, Routine routine);

    /// Stops the routine that was started from this one: `auto coroutine = work.Coroutine()` before handing it over.
    static void StopRoutineStatic(Routine::Handle coroutine);
    static void StopRoutineStatic(const RoutineHandle& routine);
    static void StopRoutineStatic(const QString& name);

protected:
    void OnDestroy() override;

private:
    struct Started
    {
        QString Name;
        Routine::Handle Coroutine;
        RoutineHandle Handle;
    };

    static RoutineManager& Runner() { return Container::Current().Shared<RoutineManager>(); }
    RoutineHandle Start(QString name, Routine routine);
    template <class Matches>
    void Stop(Matches matches);

    std::vector<Started> _started;
};

/// Gives a scene object somewhere to run routines that can all be stopped at once.
class BehaviourRoutineManager : public Component
{
public:
    void StopRoutines()
    {
        if (IsAlive(this) && IsAlive(SceneObject()))
            StopAllRoutines();
    }
};
