/*
 * Starts routines on one shared runner and records those still running after their start, so that
 * they can be found again by coroutine or name. Those two ways of stopping share the Stop
 * template, while a RoutineHandle stops its routine directly.
 */
#include "framework/base/RoutineManager.h"

RoutineHandle RoutineManager::StartRoutineStatic(Routine routine)
{
    return Runner().Start({}, std::move(routine));
}

RoutineHandle RoutineManager::StartRoutineStatic(const QString& name, Routine routine)
{
    return Runner().Start(name, std::move(routine));
}

void RoutineManager::StopRoutineStatic(Routine::Handle coroutine)
{
    Runner().Stop([coroutine](const Started& each) { return each.Coroutine == coroutine; });
}

void RoutineManager::StopRoutineStatic(const RoutineHandle& routine)
{
    Exists();
    routine.Stop();
}

void RoutineManager::StopRoutineStatic(const QString& name)
{
    Runner().Stop([&name](const Started& each) { return each.Name == name; });
}

void RoutineManager::OnDestroy()
{
    StopAllRoutines();
    _started.clear();
}

RoutineHandle RoutineManager::Start(QString name, Routine routine)
{
    // Forget the routines that have ended, so that the list stays as short as the running ones.
    std::erase_if(_started, [](const Started& each) { return !each.Handle.IsRunning(); });
    // Read before the next line moves the routine away.
    const Routine::Handle coroutine = routine.Coroutine();
    const RoutineHandle handle = StartRoutine(std::move(routine));
    // A routine that has already ended leaves nothing to stop, so it is not recorded.
    if (handle.IsRunning())
        _started.push_back({std::move(name), coroutine, handle});
    return handle;
}

template <class Matches>
void RoutineManager::Stop(Matches matches)
{
    for (const Started& each : _started) {
        if (matches(each))
            each.Handle.Stop();
    }
    // Removal waits for the loop to end, as erasing inside it would invalidate its iterators.
    std::erase_if(_started, [](const Started& each) { return !each.Handle.IsRunning(); });
}
