#pragma once

#include "platform/engine/Component.h"

/// Runs routines for objects that are not components. They live as long as the application.
class RoutineManager : public Component
{
public:
    /// Makes the runner if it is missing.
    static bool Exists() { return IsAlive(&Runner()); }

    static RoutineHandle StartRoutineStatic(Routine routine) { return Runner().StartRoutine(std::move(routine)); }
    static void StopRoutineStatic(const RoutineHandle& routine) { routine.Stop(); }

private:
    static RoutineManager& Runner() { return Container::Current().Shared<RoutineManager>(); }
};

/// Gives a scene object somewhere to run routines that can all be stopped at once.
class BehaviourRoutineManager : public Component
{
public:
    void StopRoutines() { StopAllRoutines(); }
};
